/*
 * Checks which object a tap reaches, by building small worlds and casting points into them. One
 * table covers the shapes: where a box or circle lies once its own and its parent's transforms are
 * applied. Another covers overlaps, where sorting layer, order, groups, depth and hierarchy decide
 * the winner. The remaining tests cover colliders that must be ignored and the way from screen
 * pixels through the camera to a world point. Tables run each case in a new World, so nothing
 * carries over.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/BoxCollider2D.h"
#include "engine/input/CircleCollider2D.h"
#include "engine/input/Physics2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/WorldTestSupport.h"
#include "engine/scene/World.h"

namespace {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::GameObject;
using engine::Physics2D;
using engine::SortingGroup;
using engine::SpriteRenderer;
using engine::Vec2;
using engine::Vector3;
using engine::World;

// The points in hits must return the object under test, and those in misses must return nothing at
// all.
struct ShapeCase {
    const char* name;
    std::function<void(GameObject&)> build;  // transform and collider of the object under test
    std::vector<Vec2> hits;
    std::vector<Vec2> misses;
};

TEST(ColliderTest, HitsFollowTheTransform) {
    const std::vector<ShapeCase> cases{
        {"box, moved and turned a quarter",
         [](GameObject& o) {
             // Turned a quarter, the 2 by 1 box spans x 2.5 to 3.5 and y -1 to 1. The miss at
             // (3.9, 0) would be a hit if the rotation were ignored.
             o.GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
             o.GetTransform().SetLocalRotationZ(90.0f);
             o.AddComponent<BoxCollider2D>(Vec2{2.0f, 1.0f});
         },
         {{3.0f, 0.9f}, {3.4f, -0.9f}},
         {{3.9f, 0.0f}, {0.0f, 0.0f}}},
        {"box, stretched on x with an offset",
         [](GameObject& o) {
             // The scale applies to the offset as well as the size: the centre moves to x = 2 and
             // the box spans x 1 to 3.
             o.GetTransform().SetLocalScale({2.0f, 1.0f, 1.0f});
             o.AddComponent<BoxCollider2D>(Vec2{1.0f, 1.0f}, Vec2{1.0f, 0.0f});
         },
         {{1.1f, 0.0f}, {2.9f, 0.4f}},
         {{0.9f, 0.0f}, {3.1f, 0.0f}, {2.0f, 0.6f}}},
        {"circle, scaled into an ellipse",
         [](GameObject& o) {
             // Half-axes of 1 and 2. The point (0.6, 0.6) gives 0.36 + 0.09 = 0.45, below 1 and so
             // inside.
             o.GetTransform().SetLocalScale({1.0f, 2.0f, 1.0f});
             o.AddComponent<CircleCollider2D>(1.0f);
         },
         {{0.0f, 1.9f}, {0.6f, 0.6f}},
         {{1.1f, 0.0f}, {0.0f, 2.1f}}},
        {"circle under a turned, scaled parent",
         [](GameObject& o) {
             GameObject& parent = *o.Parent();
             // The parent's scale doubles the radius to 1, so the circle spans x 1 to 3. The miss
             // at (0, 2) is where the centre would be without the turn.
             parent.GetTransform().SetLocalRotationZ(-90.0f);
             parent.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
             o.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});  // lands at (2, 0)
             o.AddComponent<CircleCollider2D>(0.5f);
         },
         {{2.0f, 0.0f}, {2.9f, 0.0f}},
         {{0.0f, 2.0f}, {3.1f, 0.0f}}},
        {"a flattened object hits nothing",
         [](GameObject& o) {
             // With an x scale of zero the box has no area, and even its own centre must miss.
             o.GetTransform().SetLocalScale({0.0f, 1.0f, 1.0f});
             o.AddComponent<BoxCollider2D>(Vec2{4.0f, 4.0f});
         },
         {},
         {{0.0f, 0.0f}, {0.0f, 1.0f}}},
        {"negative sizes hit nothing",
         [](GameObject& o) {
             // Taken without their signs, both shapes would cover the origin, so the miss there
             // shows that a negative size is not turned positive.
             o.AddComponent<BoxCollider2D>(Vec2{-2.0f, 2.0f});
             o.AddComponent<CircleCollider2D>(-1.0f);
         },
         {},
         {{0.0f, 0.0f}}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        GameObject& parent = world.CreateObject("parent");
        // The target sits under a parent in all cases, so that a case can reach it through
        // Parent(). The parent has no collider and cannot be hit itself.
        GameObject& object = world.CreateObject("target", &parent);
        c.build(object);
        for (Vec2 p : c.hits) {
            EXPECT_EQ(Physics2D::RaycastWorld(world, p), &object) << p.x << "," << p.y;
        }
        for (Vec2 p : c.misses) {
            EXPECT_EQ(Physics2D::RaycastWorld(world, p), nullptr) << p.x << "," << p.y;
        }
    }
}

TEST(ColliderTest, InactiveDisabledAndDestroyedCollidersAreIgnored) {
    World world;
    GameObject& a = world.CreateObject("a");
    auto& box = a.AddComponent<BoxCollider2D>();
    GameObject& b = world.CreateObject("b");
    b.AddComponent<CircleCollider2D>();
    b.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    World other;  // colliders of another world are not seen
    other.CreateObject("elsewhere").AddComponent<BoxCollider2D>(Vec2{100.0f, 100.0f});

    EXPECT_EQ(Physics2D::RaycastWorld(world, {0.0f, 0.0f}), &a);
    box.SetEnabled(false);
    EXPECT_EQ(Physics2D::RaycastWorld(world, {0.0f, 0.0f}), nullptr);
    // Each switch is put back before the next is tried, so that every miss has a single cause.
    box.SetEnabled(true);
    a.SetActive(false);
    EXPECT_EQ(Physics2D::RaycastWorld(world, {0.0f, 0.0f}), nullptr);
    a.SetActive(true);
    EXPECT_EQ(Physics2D::RaycastWorld(world, {0.0f, 0.0f}), &a);

    EXPECT_EQ(Physics2D::RaycastWorld(world, {5.0f, 0.0f}), &b);
    b.Destroy();
    // The check comes after a tick, so the test makes no claim about the frame in which Destroy
    // was called.
    world.Tick(worldtest::kFrame);
    EXPECT_EQ(Physics2D::RaycastWorld(world, {5.0f, 0.0f}), nullptr);
    EXPECT_EQ(Physics2D::ActiveColliders(world).size(), 1u);
}

struct TopCase {
    const char* name;
    // Builds overlapping tap areas at the origin; returns the name of the one that must win.
    std::function<std::string(World&)> build;
};

// A 2 by 2 area around the object's position, large enough to contain the point (0.1, 0.1) that is
// cast below. Without a call to Drawn it has no renderer of its own.
GameObject& Tappable(World& world, const std::string& name, GameObject* parent = nullptr) {
    GameObject& o = world.CreateObject(name, parent);
    o.AddComponent<BoxCollider2D>(Vec2{2.0f, 2.0f});
    return o;
}

// Gives the object a renderer whose layer and order take part in choosing the winner.
SpriteRenderer& Drawn(GameObject& o, int order, const char* layer = "Default") {
    auto& renderer = o.AddComponent<SpriteRenderer>();
    renderer.SetSortingLayerName(layer);
    renderer.SetSortingOrder(order);
    return renderer;
}

TEST(ColliderTest, TheTopmostDrawnColliderWins) {
    const std::vector<TopCase> cases{
        {"higher order in layer",
         [](World& w) {
             Drawn(Tappable(w, "high"), 5);
             Drawn(Tappable(w, "low"), 1);
             return std::string("high");
         }},
        {"layer before order",
         [](World& w) {
             // Layers are listed from back to front. Effects comes after Mine, so order -10 there
             // still beats order 10 in Mine.
             w.System<engine::RenderSystem>().SetSortingLayers({"Default", "Mine", "Effects"});
             Drawn(Tappable(w, "front"), -10, "Effects");
             Drawn(Tappable(w, "back"), 10, "Mine");
             return std::string("front");
         }},
        {"a sorting group lifts its members",
         [](World& w) {
             GameObject& group = w.CreateObject("group");
             // The group's 20 is what competes with the loose object's 10; the member's own -100
             // counts only inside the group.
             group.AddComponent<SortingGroup>(20);
             Drawn(Tappable(w, "member", &group), -100);
             Drawn(Tappable(w, "loose"), 10);
             return std::string("member");
         }},
        {"nearer z on a tie",
         [](World& w) {
             // Neither object has a renderer, so depth decides, and the smaller z is nearer.
             Tappable(w, "near").GetTransform().SetPosition({0.0f, 0.0f, -1.0f});
             Tappable(w, "far");
             return std::string("near");
         }},
        {"later in the hierarchy on a tie",
         [](World& w) {
             GameObject& parent = Tappable(w, "parent");
             Tappable(w, "child", &parent);
             // Created last but moved to the front of its siblings, so the order of creation
             // cannot explain the result.
             Tappable(w, "earlier").SetAsFirstSibling();
             return std::string("child");
         }},
        {"a tap area sorts by its drawn parent",
         [](World& w) {
             GameObject& cabin = w.CreateObject("cabin");
             // The tap area has no renderer and takes the cabin's order of 30, which beats the
             // shaft's 10.
             Drawn(cabin, 30);
             Tappable(w, "cabin area", &cabin);
             Drawn(Tappable(w, "shaft"), 10);
             return std::string("cabin area");
         }},
    };
    for (const TopCase& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        const std::string expected = c.build(world);
        GameObject* hit = Physics2D::RaycastWorld(world, {0.1f, 0.1f});
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->Name(), expected);
        // The full list must begin with the same object the single cast returns, so the two calls
        // cannot disagree about the top.
        EXPECT_EQ(&Physics2D::RaycastWorldAll(world, {0.1f, 0.1f}).front()->GetGameObject(), hit);
    }
}

TEST(ColliderTest, ScreenRaycastGoesThroughTheMainCamera) {
    worldtest::WorldFixture fx;  // 108 x 192, 10 pixels per unit, camera at the origin
    GameObject& target = fx.world.CreateObject("target");
    target.AddComponent<BoxCollider2D>(Vec2{1.0f, 1.0f});
    target.GetTransform().SetPosition({2.0f, 3.0f, 0.0f});
    fx.camera->SetScreenSize(108, 192);
    // Screen y grows downwards from the top left and the centre is (54, 96). The x is (74 - 54) /
    // 10 = 2 and the y is (96 - 66) / 10 = 3.
    EXPECT_EQ(Physics2D::RaycastScreen(fx.world, {74.0f, 66.0f}), &target);   // world (2, 3)
    EXPECT_EQ(Physics2D::RaycastScreen(fx.world, {74.0f, 126.0f}), nullptr);  // world (2, -3)
    fx.camera->SetEnabled(false);
    // Without an enabled camera there is no way to turn pixels into a world point, and the same
    // tap now finds nothing.
    EXPECT_EQ(Physics2D::RaycastScreen(fx.world, {74.0f, 66.0f}), nullptr);
}

}  // namespace
