// The turning glow of the side buttons: the same turn per second at any frame rate, also while the
// game's time is frozen, and nothing without a glow.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "ui/widgets/ButtonTestSupport.h"
#include "ui/widgets/RotatingGlowButton.h"

namespace deadrock::buttontest {
namespace {

// Measures how far the glow behind a side button turns in a given time, and checks that the icon
// and the button itself stay still. MakeGlowButton builds the button with or without a glow, the
// tests step the world, and Turned compares two angles regardless of full turns.
class ButtonGlowTest : public ButtonFixture {
protected:
    RotatingGlowButton& MakeGlowButton(bool withGlow) {
        engine::Image& image = Panel("SideButton", {0, 0}, {160, 160});
        if (withGlow) {
            // The component is handed no pointer to this object and has to find it in the
            // hierarchy, so the children are in place before it is added.
            glow = &Panel("Background", {0, 0}, {240, 240}, &image.GetGameObject()).GetGameObject();
        }
        icon = &Panel("Icon", {0, 0}, {100, 100}, &image.GetGameObject()).GetGameObject();
        return image.GetGameObject().AddComponent<RotatingGlowButton>();
    }

    // Stays null when the button is made without a glow.
    engine::GameObject* glow = nullptr;
    engine::GameObject* icon = nullptr;
};

// The angle difference folded into -180..180.
float Turned(float from, float to) {
    // From 350 to 50 the plain difference is -300; folded it is 60, the short way round with its
    // sign kept.
    return std::remainder(to - from, 360.0f);
}

TEST_F(ButtonGlowTest, TurnsTheSameAnglePerSecondAtAnyFrameRate) {
    struct Case {
        double framesPerSecond;
        float timeScale;
    };
    const std::vector<Case> cases{{60.0, 1.0f}, {30.0, 1.0f}, {144.0, 1.0f}, {60.0, 0.0f}};
    MakeGlowButton(true);
    Frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.framesPerSecond << " fps, time scale " << c.timeScale);
        world->GetTime().SetTimeScale(c.timeScale);
        const float before = glow->GetTransform().LocalRotationZ();
        Seconds(0.5, 1.0 / c.framesPerSecond);
        // 120 degrees a second give 60 in half a second, whether in 15 steps of 4 degrees at 30
        // fps or 72 smaller ones at 144 fps. The case with time scale 0 expects the same, so the
        // turn must not follow the scaled time.
        EXPECT_NEAR(Turned(before, glow->GetTransform().LocalRotationZ()), 60.0f, 0.05f);
    }
    EXPECT_FLOAT_EQ(icon->GetTransform().LocalRotationZ(), 0.0f) << "only the glow turns";
}

TEST_F(ButtonGlowTest, LongTurningStaysWithinOneTurn) {
    MakeGlowButton(true);
    Seconds(10.0, 1.0 / 30.0);  // 1200 degrees
    const float angle = glow->GetTransform().LocalRotationZ();
    EXPECT_LT(std::fabs(angle), 360.0f);
    // 1200 degrees are three full turns and 120 more, so both sides fold to 120.
    EXPECT_NEAR(Turned(0.0f, angle), Turned(0.0f, 1200.0f), 0.1f);
}

TEST_F(ButtonGlowTest, WithoutAGlowItIsAPlainButton) {
    RotatingGlowButton& button = MakeGlowButton(false);
    int runs = 0;
    button.clickAction = [&] { ++runs; };
    Seconds(0.5);
    Tap(Screen(0, 0));
    EXPECT_EQ(runs, 1);
    EXPECT_FLOAT_EQ(icon->GetTransform().LocalRotationZ(), 0.0f);
    EXPECT_FLOAT_EQ(button.GetTransform().LocalRotationZ(), 0.0f);
}

}  // namespace
}  // namespace deadrock::buttontest
