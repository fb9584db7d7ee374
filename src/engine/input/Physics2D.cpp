/*
 * Finds the colliders under a point and orders them topmost first. Colliders enter and leave one
 * list shared by all worlds; a query filters it by world and state, tests the remaining shapes and
 * sorts the hits by drawing order. A screen query converts its point through the main camera and
 * then follows the world query.
 */
#include "engine/input/Physics2D.h"

#include <algorithm>

#include "engine/input/Collider2D.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// Enabled colliders of every world, in enabling order.
std::vector<Collider2D*>& Colliders() {
    // Built on first use, so the list exists whenever the first collider registers.
    static std::vector<Collider2D*> colliders;
    return colliders;
}

struct Hit {
    Collider2D* collider;
    uint64_t key;
    float z;
};

// The drawing key of the renderer that shows the collider's object: on the object itself or, for a tap
// area below a drawn parent, the nearest parent with one. 0-layer default when nothing draws it.
uint64_t SortKeyOf(const GameObject& object) {
    for (const GameObject* node = &object; node != nullptr; node = node->Parent()) {
        for (const auto* drawable : node->GetComponents<RenderSystem::Drawable>()) {
            // A disabled drawable is passed over, so the search can go on to the parents.
            if (drawable->IsActiveAndEnabled()) {
                return drawable->ResolveSortKey().Packed();
            }
        }
    }
    return SortKey{object.GetWorld().System<RenderSystem>().SortingLayerValue("Default"), 0, {}}.Packed();
}

// True when `a` is drawn over `b`.
bool IsAbove(const Hit& a, const Hit& b) {
    // A larger key wins whatever the depth: key 5 at z 9 is above key 3 at z 0. Depth counts only
    // between equal keys.
    if (a.key != b.key) {
        return a.key > b.key;
    }
    if (a.z != b.z) {
        return a.z < b.z;
    }
    return RenderSystem::CompareHierarchy(a.collider->GetGameObject(), b.collider->GetGameObject()) > 0;
}

}  // namespace

void Physics2D::Register(Collider2D& collider) {
    Colliders().push_back(&collider);
}

void Physics2D::Unregister(Collider2D& collider) {
    std::erase(Colliders(), &collider);
}

std::vector<Collider2D*> Physics2D::ActiveColliders(const World& world) {
    std::vector<Collider2D*> result;
    for (Collider2D* collider : Colliders()) {
        if (&collider->GetWorld() == &world && collider->IsActiveAndEnabled()) {
            result.push_back(collider);
        }
    }
    return result;
}

std::vector<Collider2D*> Physics2D::RaycastWorldAll(const World& world, Vec2 worldPoint) {
    std::vector<Hit> hits;
    for (Collider2D* collider : ActiveColliders(world)) {
        if (collider->OverlapPoint(worldPoint)) {
            const GameObject& object = collider->GetGameObject();
            // Key and depth are taken once per hit, so the sort does not repeat the walk up the
            // parents for each comparison.
            hits.push_back({collider, SortKeyOf(object), object.GetTransform().Position().z});
        }
    }
    // Hits that tie on key, depth and hierarchy stay in enabling order, because the sort is
    // stable.
    std::stable_sort(hits.begin(), hits.end(), IsAbove);
    std::vector<Collider2D*> result;
    result.reserve(hits.size());
    for (const Hit& hit : hits) {
        result.push_back(hit.collider);
    }
    return result;
}

GameObject* Physics2D::RaycastWorld(const World& world, Vec2 worldPoint) {
    const std::vector<Collider2D*> hits = RaycastWorldAll(world, worldPoint);
    return hits.empty() ? nullptr : &hits.front()->GetGameObject();
}

GameObject* Physics2D::RaycastScreen(const World& world, Vec2 screenPoint) {
    const CameraComponent* camera = CameraComponent::Main(world);
    if (camera == nullptr) {
        return nullptr;
    }
    return RaycastWorld(world, camera->ScreenToWorld(screenPoint));
}

}  // namespace engine
