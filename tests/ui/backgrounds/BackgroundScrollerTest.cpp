// The looping image scroller: a vertical pair laps without a gap, the pairs stay put with the default
// flag, and the drifting images restart their drift on their own period.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/backgrounds/LoopingImageScroller.h"

namespace deadrock {
namespace {

// Builds a small scene around the image scroller, with images of known position and size, and
// ticks it at 60 frames a second. The tests then compare image positions and alpha with values
// worked out from the elapsed time. One test runs with scrolling on and follows the vertical pair;
// the other runs with it off and follows the fading drift images.
constexpr double kFrame = 1.0 / 60.0;

// The scene builder captures this and fills in scroller while LoadScene runs, so the pointer is
// ready once the constructor ends. The object must stay where it was built.
struct ScrollerScene {
    explicit ScrollerScene(bool scrollEnabled) {
        world.MakeCurrent();
        world.Scenes().RegisterScene("Deco", [this, scrollEnabled](engine::Scene& scene) {
            engine::GameObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<engine::Canvas>();
            auto image = [&canvas](const char* name, engine::Vec2 position,
                                   engine::Vec2 size) -> engine::Image& {
                engine::GameObject& object = canvas.CreateChild(name);
                auto& rect = object.AddComponent<engine::RectTransform>();
                rect.anchoredPosition = position;
                rect.sizeDelta = size;
                return object.AddComponent<engine::Image>();
            };
            engine::GameObject& holder = canvas.CreateChild("Scroller");
            auto& s = holder.AddComponent<LoopingImageScroller>();
            s.scrollEnabled = scrollEnabled;
            s.verticalImages[0] = image("A", {0, 100}, {200, 300});
            // B's own y of 0 does not last: the scroller places it one image height below A, at
            // 100 - 300 = -200.
            s.verticalImages[1] = image("B", {0, 0}, {200, 300});
            s.diagonalImages[0] = image("D0", {0, 0}, {400, 200});
            s.diagonalImages[1] = image("D1", {0, 0}, {400, 200});
            engine::GameObject& target = canvas.CreateChild("Target");
            target.GetTransform().SetLocalPosition({50, 50, 0});
            s.driftTarget = target;
            s.driftImages[0] = image("Drift15", {0, 0}, {50, 50});
            s.driftImages[1] = image("Drift10", {0, 0}, {50, 50});
            scroller = &s;
        });
        world.Scenes().LoadScene("Deco");
    }
    void Run(double seconds) {
        // Rounding keeps a quotient that lands a hair under a whole number from losing a frame:
        // 2.25 s gives 135 ticks.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) {
            world.Tick(kFrame);
        }
    }
    float Y(int index) const {
        return scroller->verticalImages[static_cast<size_t>(index)]
            ->GetGameObject()
            .GetComponent<engine::RectTransform>()
            ->anchoredPosition.y;
    }
    float DriftAlpha(int index) const { return scroller->driftImages[static_cast<size_t>(index)]->color.a; }

    engine::World world;
    LoopingImageScroller* scroller = nullptr;
};

TEST(LoopingImageScrollerTest, VerticalPairLapsEveryFourAndAHalfSecondsWithoutAGap) {
    ScrollerScene scene(true);
    // Right after the start: A at the base, B one height below.
    EXPECT_FLOAT_EQ(scene.Y(0), 100.0f);
    EXPECT_FLOAT_EQ(scene.Y(1), -200.0f);
    // 600 frames are 10 s, more than two laps, so the gap is also checked across the swaps. The
    // absolute value is needed because the leading image changes.
    for (int frame = 0; frame < 60 * 10; ++frame) {
        scene.Run(kFrame);
        ASSERT_NEAR(std::fabs(scene.Y(0) - scene.Y(1)), 300.0f, 1.0f) << "frame " << frame;
    }
    // After 2.25 s (half a lap) the pair is halfway; after 4.5 s the images have swapped roles.
    ScrollerScene timed(true);
    // A lap moves the pair by one height, 300 in 4.5 s, so half a lap takes A from 100 to 250.
    timed.Run(2.25);
    EXPECT_NEAR(timed.Y(0), 250.0f, 2.0f);
    // The extra frame carries the run just past the 4.5 s mark, where the swap is sure to have
    // happened.
    timed.Run(2.25 + kFrame);
    EXPECT_NEAR(timed.Y(1), 100.0f, 2.0f) << "B leads from the base after one lap";
    EXPECT_NEAR(timed.Y(0), -200.0f, 2.0f);
}

TEST(LoopingImageScrollerTest, PairsStayPutByDefaultWhileTheDriftLoops) {
    ScrollerScene scene(false);
    const float a = scene.Y(0);
    const float b = scene.Y(1);
    scene.Run(2.5);
    EXPECT_FLOAT_EQ(scene.Y(0), a);
    EXPECT_FLOAT_EQ(scene.Y(1), b);
    EXPECT_NEAR(scene.DriftAlpha(1), 0.75f, 0.02f) << "a quarter of the 10 s drift";
    // The total is now 10.5 s. The 10 s drift is 0.5 s into its second round, 1 - 0.05 = 0.95,
    // while the 15 s drift is still in its first, 1 - 0.7 = 0.3.
    scene.Run(7.5 + 0.5);
    EXPECT_NEAR(scene.DriftAlpha(1), 0.95f, 0.02f) << "restarted at 10 s";
    EXPECT_NEAR(scene.DriftAlpha(0), 1.0f - 10.5f / 15.0f, 0.02f);
}

}  // namespace
}  // namespace deadrock
