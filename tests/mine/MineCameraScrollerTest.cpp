/*
 * Checks how a drag, a swipe and a scroll command move the mine camera, and where the view has to
 * stop. ScrollerTest feeds the pointer's state and height in by hand, one Step() per frame. The
 * pointer height is a share of the view, and a full height is worth 19.2 world units. Since a step
 * only knows how far the pointer moved since the one before, the first step of a press anchors it
 * and moves nothing. The last test drives the other scroller, which moves by time held and not by
 * distance dragged.
 */
#include "mine/scene/MineCameraScroller.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/render/CameraComponent.h"
#include "engine/scene/World.h"
#include "mine/scene/MineDragScroller.h"

namespace deadrock {
namespace {

// The scroller on a camera, stepped by hand once per frame with the pointer given directly (its own frame
// step, which reads the event system, is switched off).
class ScrollerTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.MakeCurrent();
        engine::GameObject& camera = world.CreateObject("Camera");
        camera.AddComponent<engine::CameraComponent>();
        camera.GetTransform().SetPosition({0.0f, -10.0f, 0.0f});
        scroller = &camera.AddComponent<MineCameraScroller>();
        scroller->SetEnabled(false);
        scroller->minY = -50.0f;
    }
    // One frame: the world ticks, then the scroller steps.
    void Step(bool held, float y, bool overUi = false, double dt = 1.0 / 60.0) {
        // Step() takes no time of its own, so the tick has to come first to make dt the frame time
        // the scroller works with.
        world.Tick(dt);
        scroller->Step(held, y, overUi);
    }
    float CameraY() const { return scroller->GetTransform().Position().y; }

    engine::World world;
    MineCameraScroller* scroller = nullptr;
};

TEST_F(ScrollerTest, APressWithoutMovementLeavesTheViewStill) {
    Step(true, 0.5f);
    Step(true, 0.5f);
    Step(false, 0.5f);
    // Thirty released frames are half a second, the whole length of a glide, so even a slow drift
    // would show.
    for (int i = 0; i < 30; ++i) {
        Step(false, 0.5f);
    }
    EXPECT_FLOAT_EQ(CameraY(), -10.0f);
    EXPECT_EQ(scroller->velocity, 0.0f);
}

TEST_F(ScrollerTest, DraggingUpMovesTheViewDownAndASwipeGlidesHalfASecond) {
    Step(true, 0.5f);
    Step(true, 0.52f);
    // The drag covers 0.02 of the view, 0.384 units, so the camera goes from -10 to -10.384.
    EXPECT_NEAR(CameraY(), -10.0f - 0.02f * 19.2f, 1e-4f);
    Step(true, 0.54f);
    Step(false, 0.54f);
    const float released = CameraY();
    // The velocity carries the pointer's sign, not the camera's: it is positive here while the
    // camera's y falls.
    EXPECT_GT(scroller->velocity, 0.0f);
    Step(false, 0.54f);
    EXPECT_LT(CameraY(), released);
    // Forty frames are about 0.67 s, enough to outlast the half-second glide.
    for (int i = 0; i < 40; ++i) {
        Step(false, 0.54f);
    }
    EXPECT_EQ(scroller->velocity, 0.0f);
    const float settled = CameraY();
    Step(false, 0.54f);
    EXPECT_FLOAT_EQ(CameraY(), settled);
}

TEST_F(ScrollerTest, APressHeldThroughSkippedFramesReanchorsInsteadOfJumping) {
    // Held from the very first step: anchored, no jump.
    Step(true, 0.9f);
    EXPECT_FLOAT_EQ(CameraY(), -10.0f);
    Step(false, 0.9f);
    // Pressed while dragging is not allowed, moved, then allowed again while still held.
    scroller->isAllowed = false;
    Step(true, 0.2f);
    Step(true, 0.6f);
    scroller->isAllowed = true;
    // This first allowed step only anchors at 0.7, so the way from 0.2 up to here is dropped. The
    // next step counts from 0.7: 0.01 of the view, 0.192 units.
    Step(true, 0.7f);
    EXPECT_FLOAT_EQ(CameraY(), -10.0f);
    Step(true, 0.71f);
    EXPECT_NEAR(CameraY(), -10.0f - 0.01f * 19.2f, 1e-4f);
}

TEST_F(ScrollerTest, OverTheInterfaceNothingMovesAndNoLimitApplies) {
    // A height of 20 lies above the top limit of -0.44. It stays there as long as the pointer is
    // over the interface, and the first step away from it pulls the view back, even with nothing
    // pressed.
    scroller->GetTransform().SetPosition({0.0f, 20.0f, 0.0f});
    Step(true, 0.5f, true);
    Step(true, 0.9f, true);
    EXPECT_FLOAT_EQ(CameraY(), 20.0f);
    Step(false, 0.9f);
    EXPECT_FLOAT_EQ(CameraY(), -0.44f);
}

TEST_F(ScrollerTest, AFrameWithoutTimeAddsNoSpeed) {
    Step(true, 0.5f);
    // The pointer moves 0.1 in no time. A speed taken as distance over time would be infinite
    // here, and the next frame with time would carry it into the position.
    Step(true, 0.6f, false, 0.0);
    Step(false, 0.6f, false, 0.0);
    EXPECT_TRUE(std::isfinite(scroller->velocity));
    Step(false, 0.6f);
    EXPECT_TRUE(std::isfinite(CameraY()));
}

TEST_F(ScrollerTest, TheViewStaysBetweenTheLimits) {
    Step(true, 0.1f);
    Step(true, 0.9f);
    Step(true, 0.1f);
    Step(true, 0.9f);
    Step(true, 0.1f);
    Step(true, 0.99f);
    Step(true, 0.0f);
    Step(true, 1.0f);
    EXPECT_GE(CameraY(), -50.0f);
    // Each round ends with a drag downwards from 0, which lifts the view by at least 19.2 units.
    // That is more than the way left to the top, so the loop finishes against the limit.
    for (int i = 0; i < 10; ++i) {
        Step(true, 0.0f);
        Step(true, 0.0f - 1.0f * static_cast<float>(i + 1));
    }
    EXPECT_FLOAT_EQ(CameraY(), -0.44f);
}

TEST_F(ScrollerTest, ScrollToTopEndsAtTheThemesTop) {
    scroller->ScrollToTop();
    for (int i = 0; i < 40; ++i) {
        Step(false, 0.5f);
    }
    EXPECT_NEAR(CameraY(), -0.44f, 1e-4f);
}

TEST(DragScrollerTest, HoldingAwayFromThePressScrollsPerSecond) {
    engine::World world;
    world.MakeCurrent();
    engine::GameObject& camera = world.CreateObject("Camera");
    camera.GetTransform().SetPosition({0.0f, -10.0f, 0.0f});
    auto& drag = camera.AddComponent<MineDragScroller>();
    drag.SetEnabled(false);
    // This one tick sets the frame time of 1/30 s that all the steps below use.
    world.Tick(1.0 / 30.0);
    drag.Step(true, true, {0.0f, 0.0f}, {0.0f, 0.0f});
    drag.Step(false, true, {0.0f, 0.0f}, {0.0f, 0.5f});
    // 0.5 viewport x speed 2 x 1/30 s.
    EXPECT_NEAR(camera.GetTransform().Position().y, -10.0f + 0.5f * 2.0f / 30.0f, 1e-5f);
    // A thousand steps of 1.0 x 2 / 30 would add up to about 67 units, while the top is less than
    // 10 away, so the limit has to hold.
    for (int i = 0; i < 1000; ++i) {
        drag.Step(false, true, {0.0f, 0.0f}, {0.0f, 1.0f});
    }
    EXPECT_FLOAT_EQ(camera.GetTransform().Position().y, -0.44f);
}

}  // namespace
}  // namespace deadrock
