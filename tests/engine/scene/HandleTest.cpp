/*
 * Checks that a handle turns empty when its target is really gone, not when Destroy is called. The
 * tests keep handles to objects and components, destroy something, run a frame with Tick and look
 * at each handle again. They also cover handles converted to a base type, slots taken over by new
 * objects, and a component that goes while its object stays.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneTestSupport.h"

using engine::Component;
using engine::GameObject;
using engine::Handle;
using engine::World;
using scenetest::kFrame;

namespace {

struct Base : Component {};
struct Derived : Base {};

TEST(HandleTest, HandlesReadEmptyOnceTheirTargetIsDestroyed) {
    World world;
    GameObject& parent = world.CreateObject("Parent");
    GameObject& child = parent.CreateChild("Child");
    Derived& component = child.AddComponent<Derived>();
    Handle<GameObject> parentHandle(parent);
    Handle<GameObject> childHandle(child);
    Handle<Derived> componentHandle(component);
    // The conversion copies the reference to the same target, so this handle must empty together
    // with the one it came from.
    Handle<Base> upcast = componentHandle;
    Handle<Component> empty;

    EXPECT_EQ(childHandle.Get(), &child);
    EXPECT_EQ(upcast.Get(), &component);
    EXPECT_FALSE(empty);

    // Only the parent is destroyed here, yet the child and the child's component go with it.
    parent.Destroy();
    EXPECT_TRUE(childHandle) << "still alive until the end of the frame";
    world.Tick(kFrame);
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(componentHandle);
    EXPECT_FALSE(upcast);
}

TEST(HandleTest, AReusedSlotDoesNotReviveAnOldHandle) {
    World world;
    Handle<GameObject> old(world.CreateObject("Old"));
    old->Destroy();
    world.Tick(kFrame);
    ASSERT_FALSE(old);
    // New objects take the freed slots; the old handle's generation must not match any of them.
    std::vector<Handle<GameObject>> fresh;
    // Several objects are created because which of them takes over the freed slot is left open.
    for (int i = 0; i < 16; ++i) {
        fresh.emplace_back(world.CreateObject("New"));
    }
    EXPECT_FALSE(old);
    EXPECT_EQ(old.Get(), nullptr);
    for (const auto& handle : fresh) {
        EXPECT_TRUE(handle);
        EXPECT_FALSE(handle == old);
    }
}

TEST(HandleTest, DestroyedComponentLeavesTheObjectsHandleIntact) {
    World world;
    GameObject& object = world.CreateObject("O");
    Handle<Base> component(object.AddComponent<Base>());
    Handle<GameObject> objectHandle(object);
    component->Destroy();
    world.Tick(kFrame);
    EXPECT_FALSE(component);
    EXPECT_TRUE(objectHandle);
    EXPECT_EQ(object.GetComponent<Base>(), nullptr);
}

}  // namespace
