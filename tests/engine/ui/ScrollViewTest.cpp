/*
 * Drives a scroll view with simulated pointer input and checks where its content comes to rest.
 * Each test starts from the same viewport and content, sends presses, moves and releases through
 * the event system, and steps frames so that velocity and spring-back can act. Positions are read
 * from the content's anchoredPosition: y is 0 at the top and grows as the content moves up, while
 * a swipe is given in screen pixels with y down.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestSupport.h"

namespace {

using engine::Vec2;

// A 400 x 400 viewport in the screen's middle with 1200-tall content hanging from its top edge.
class ScrollViewTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::RectTransform& view = Element("Viewport", {0, 0}, {400, 400});
        view.GetGameObject().AddComponent<engine::Image>();
        view.GetGameObject().AddComponent<engine::RectMask>();
        scroll = &view.GetGameObject().AddComponent<engine::ScrollRect>();
        content = &Element("Content", {0, 0}, {400, 1200}, &view.GetGameObject());
        // Anchor and pivot both sit at the top centre, so an anchoredPosition of zero means the
        // top edges meet and y reads directly as the distance scrolled.
        content->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        content->pivot = {0.5f, 1.0f};
        scroll->content = content;
        scroll->horizontal = false;
        Frames(1);
    }
    // A drag of `dy` screen pixels (y down) in steps of 10 px, one frame each, then a release.
    void Swipe(float dy, bool release = true) {
        const Vec2 start = Screen(0, 0);
        events->PointerDown(0, start);
        // A swipe of -200 makes 20 moves and ends exactly at start.y - 200. Under 10 px there are
        // no moves, just a press and a release.
        const int steps = static_cast<int>(std::abs(dy) / 10.0f);
        for (int i = 1; i <= steps; ++i) {
            events->PointerMove(0,
                                {start.x, start.y + dy * static_cast<float>(i) / static_cast<float>(steps)});
            Frames(1);
        }
        // Without the release pointer 0 stays down, and the caller has to send PointerUp itself.
        if (release) {
            events->PointerUp(0, {start.x, start.y + dy});
        }
    }
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
};

TEST_F(ScrollViewTest, AFlingGlidesOnAndSlowsToAStopUnderFixedSteps) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);  // at the top
    Swipe(-200.0f);                                               // finger up: the content moves up
    const float released = content->anchoredPosition.y;
    EXPECT_NEAR(released, 200.0f, 0.5f);
    const float speed = scroll->velocity.y;
    EXPECT_GT(speed, 100.0f);

    std::vector<float> speeds;
    // The loop ends at the first frame with zero speed or after 600 frames, which are ten seconds
    // at 60 a second.
    for (int i = 0; i < 600 && scroll->velocity.y != 0.0f; ++i) {
        Frames(1);
        speeds.push_back(scroll->velocity.y);
    }
    ASSERT_GT(speeds.size(), 10u);
    EXPECT_EQ(scroll->velocity.y, 0.0f) << "still gliding after ten seconds";
    // The last entry is left out because it is the zero at which the glide stopped.
    for (size_t i = 1; i + 1 < speeds.size(); ++i) {
        EXPECT_LT(speeds[i], speeds[i - 1]) << "frame " << i;
    }
    // Each second keeps decelerationRate of the speed: one frame keeps its 60th root.
    EXPECT_NEAR(speeds[1] / speeds[0], std::pow(scroll->decelerationRate, 1.0f / 60.0f), 1e-3f);
    EXPECT_GT(content->anchoredPosition.y, released + 10.0f);
    const float stopped = content->anchoredPosition.y;
    Frames(30);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, stopped);
}

TEST_F(ScrollViewTest, PulledPastTheEdgeItResistsAndSpringsBack) {
    // Keeping the finger down lets the stretched position be read before the spring starts to pull
    // it back.
    Swipe(200.0f, false);  // pull down at the top: nothing above to show
    const float pulled = content->anchoredPosition.y;
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -200.0f) << "the rubber band gives less than the finger moved";
    events->PointerUp(0, Screen(0, -200));
    Frames(3);
    EXPECT_GT(content->anchoredPosition.y, pulled);
    Frames(60);
    EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 0.01f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollViewTest, ClampedStopsAtTheEdgeAndNormalizedPositionsMapToTheEnds) {
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    Swipe(300.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0.0f);

    // The scroll range is 800 and position 1 is the top, so 0.25 lands at 0.75 * 800 = 600.
    scroll->SetVerticalNormalizedPosition(0.0f);  // the bottom: content moved up by 1200 - 400
    EXPECT_NEAR(content->anchoredPosition.y, 800.0f, 0.01f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(content->anchoredPosition.y, 600.0f, 0.01f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.25f, 1e-4f);

    // The wheel scrolls too, within the edges.
    events->PointerMove(-1, Screen(0, 0));
    // From 600 there are 200 units left to the bottom, and the turn is large enough to reach the
    // edge and be held at 800.
    events->OnWheel(0.0f, -100.0f);
    EXPECT_NEAR(content->anchoredPosition.y, 800.0f, 0.01f);
}

TEST_F(ScrollViewTest, AxesCanBeSwitchedWhileRunning) {
    // Content 1200 wide in a 400 viewport can move 400 to either side of its centre, so the 100
    // dragged below stays clear of the edges.
    content->sizeDelta = {1200.0f, 1200.0f};
    Frames(1);
    scroll->vertical = false;
    scroll->horizontal = true;
    events->PointerDown(0, Screen(0, 0));
    for (int i = 1; i <= 10; ++i) {
        // The drag is diagonal on purpose: x has to follow it while y, now switched off, stays at
        // 0.
        events->PointerMove(0, Screen(-10.0f * i, -10.0f * i));
        Frames(1);
    }
    events->PointerUp(0, Screen(-100, -100));
    EXPECT_NEAR(content->anchoredPosition.x, -100.0f, 0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0.0f);
}

}  // namespace
