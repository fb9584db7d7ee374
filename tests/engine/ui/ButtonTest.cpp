/*
 * Drives a Button, and in the last test a Toggle, with simulated pointer events and frame ticks,
 * then checks state, tint, scale and clicks. The fixture puts one button on a panel and counts its
 * clicks. Tests send events to the event system and let frames run before they compare a fade or a
 * scale. Clicks need no frame: they are delivered during the pointer-up call itself.
 */
#include "engine/ui/Button.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTestSupport.h"

namespace {

using engine::Color;
using engine::Selectable;

// The tolerance of 0.002 is about half a step of an 8-bit channel (1/255 is roughly 0.004).
void ExpectColorNear(const Color& actual, const Color& expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 0.002f) << what;
    EXPECT_NEAR(actual.g, expected.g, 0.002f) << what;
    EXPECT_NEAR(actual.b, expected.b, 0.002f) << what;
    EXPECT_NEAR(actual.a, expected.a, 0.002f) << what;
}

class ButtonTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        image = &Panel("Button", {0, 0}, {300, 110});
        image->color = {1.0f, 0.5f, 0.5f, 1.0f};
        button = &image->GetGameObject().AddComponent<engine::Button>();
        button->onClick.Add([this] { ++clicks; });
        Frames(1);
    }

public:
    // Public because the step lambdas below reach them through a ButtonTest&, and C++ lets a
    // derived test class use protected members only through its own type.
    engine::Image* image = nullptr;
    engine::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, TintFadesToEachStateAndMultipliesTheImageColour) {
    const Selectable::ColorBlock& colors = button->colors;
    struct Step {
        const char* what;
        void (*act)(ButtonTest&);
        Selectable::State state;
        Color tint;
    };
    // The steps share one button and each starts from the state the last one left, so their order
    // matters. After "released" the pointer still rests on the button, which is why Highlighted is
    // expected and not Normal.
    const std::vector<Step> steps{
        {"hovered", [](ButtonTest& t) { t.events->PointerMove(-1, Screen(0, 0)); },
         Selectable::State::Highlighted, colors.highlightedColor},
        {"pressed", [](ButtonTest& t) { t.events->PointerDown(-1, Screen(0, 0)); },
         Selectable::State::Pressed, colors.pressedColor},
        {"released", [](ButtonTest& t) { t.events->PointerUp(-1, Screen(0, 0)); },
         Selectable::State::Highlighted, colors.highlightedColor},
        {"left", [](ButtonTest& t) { t.events->PointerMove(-1, Screen(500, 500)); },
         Selectable::State::Normal, colors.normalColor},
        {"disabled", [](ButtonTest& t) { t.button->interactable = false; }, Selectable::State::Disabled,
         colors.disabledColor},
    };
    for (const Step& step : steps) {
        step.act(*this);
        // One frame lets the button take up its new state before the remaining frames run out the
        // fade.
        Frames(1);
        EXPECT_EQ(button->CurrentState(), step.state) << step.what;
        Frames(6);  // 0.1 s fade
        ExpectColorNear(image->TransitionTint(), step.tint, step.what);
    }
    // The list holds one press with its release, so exactly one click.
    EXPECT_EQ(clicks, 1);
    // The game's own colour is left alone; drawing multiplies both.
    ExpectColorNear(image->color, {1.0f, 0.5f, 0.5f, 1.0f}, "own colour");
}

TEST_F(ButtonTest, FadeIsGradualUnderFixedSteps) {
    events->PointerDown(0, Screen(0, 0));
    // A single long tick must carry the fade as far as many short ones would: progress follows
    // elapsed time, not the number of frames.
    world.Tick(0.05);  // half the fade
    const float halfway = (button->colors.normalColor.r + button->colors.pressedColor.r) * 0.5f;
    EXPECT_NEAR(image->TransitionTint().r, halfway, 0.03f);
}

TEST_F(ButtonTest, NoClickWhileNotInteractableOrUnderANonInteractableGroup) {
    button->interactable = false;
    // No frame runs between changing the flag and pressing, so the flag has to count at the moment
    // of the event.
    events->PointerDown(0, Screen(0, 0));
    events->PointerUp(0, Screen(0, 0));
    EXPECT_EQ(clicks, 0);

    button->interactable = true;
    // The group sits on the canvas, above the button, whose own flag stays true: either one is
    // enough to block the click.
    auto& group = canvasObject->AddComponent<engine::CanvasGroup>();
    group.interactable = false;
    EXPECT_FALSE(button->IsInteractable());
    events->PointerDown(0, Screen(0, 0));
    events->PointerUp(0, Screen(0, 0));
    EXPECT_EQ(clicks, 0);

    group.interactable = true;
    events->PointerDown(0, Screen(0, 0));
    events->PointerUp(0, Screen(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AnimationTransitionScalesDownOnPressAndBackOnRelease) {
    button->transition = Selectable::Transition::Animation;
    std::vector<Selectable::State> seen;
    button->onStateChanged.Add([&](Selectable::State s) { seen.push_back(s); });
    events->PointerDown(0, Screen(0, 0));
    Frames(10);
    EXPECT_NEAR(button->GetTransform().LocalScale().x, button->pressedScale, 1e-4f);
    events->PointerUp(0, Screen(0, 0));
    Frames(10);
    EXPECT_NEAR(button->GetTransform().LocalScale().x, 1.0f, 1e-4f);
    // A finger enters as it lands and leaves as it lifts.
    EXPECT_EQ(seen,
              (std::vector<Selectable::State>{Selectable::State::Highlighted, Selectable::State::Pressed,
                                              Selectable::State::Highlighted, Selectable::State::Normal}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ToggleFlipsOnClickAndShowsItsMark) {
    // Centred 300 up and 80 tall, the box spans 260 to 340, clear of the fixture's button, which
    // ends at 55.
    engine::Image& box = Panel("Toggle", {0, 300}, {80, 80});
    auto& toggle = box.GetGameObject().AddComponent<engine::Toggle>();
    engine::Image& mark = Panel("Check", {0, 0}, {60, 60}, &box.GetGameObject());
    toggle.graphic = &mark;
    toggle.SetIsOnWithoutNotify(false);
    std::vector<bool> values;
    toggle.onValueChanged.Add([&](bool on) { values.push_back(on); });
    Frames(1);
    EXPECT_FALSE(mark.Enabled());
    // Two taps turn it on and off again, giving true, false; the first SetIsOn(true) below adds
    // the third value.
    for (int i = 0; i < 2; ++i) {
        events->PointerDown(0, Screen(0, 300));
        events->PointerUp(0, Screen(0, 300));
    }
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
    toggle.SetIsOn(true);
    EXPECT_TRUE(mark.Enabled());
    toggle.SetIsOn(true);  // no change, no call
    EXPECT_EQ(values.size(), 3u);
}

}  // namespace
