/*
 * Puts sprites and skeletons on game objects with their layer and order set in one step. AddSprite
 * makes a new child for its picture, while AddSkeleton works on the object it is given, and
 * SetSkeletonOrder later reaches that object's drawing order through its MeshRenderer.
 */
#include "mine/scene/MineSprites.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace deadrock {

engine::SpriteRenderer& MineSprites::AddSprite(engine::GameObject& parent, std::string name,
                                               std::string_view path, engine::Vector3 position, int order,
                                               const char* layer) {
    engine::GameObject& object = parent.CreateChild(std::move(name));
    object.GetTransform().SetLocalPosition(position);
    auto& renderer = object.AddComponent<engine::SpriteRenderer>(path);
    renderer.SetSortingLayerName(layer);
    renderer.SetSortingOrder(order);
    return renderer;
}

engine::SkeletonAnimation& MineSprites::AddSkeleton(engine::GameObject& object, std::string_view path,
                                                    int order, const char* layer, engine::RectF bounds) {
    auto& skeleton = object.AddComponent<engine::SkeletonAnimation>(path);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    // Layer, order and box are set on the mesh renderer, which is bound here to the skeleton it
    // draws; the returned skeleton is for animation and skins.
    renderer.BindSkeleton(skeleton);
    renderer.SetLocalBounds(bounds);
    renderer.SetSortingLayerName(layer);
    renderer.SetSortingOrder(order);
    return skeleton;
}

void MineSprites::SetSkeletonOrder(engine::GameObject& object, int order) {
    if (auto* renderer = object.GetComponent<engine::MeshRenderer>()) {
        renderer->SetSortingOrder(order);
    }
}

}  // namespace deadrock
