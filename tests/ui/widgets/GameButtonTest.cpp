// The screen button: which action a click runs, when the click is heard, the disabled look, the label
// and the press look.
#include "ui/widgets/GameButton.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/controller/GameBehaviour.h"
#include "core/data/DataManager.h"
#include "engine/ui/Text.h"
#include "ui/style/ColorPalette.h"
#include "ui/widgets/ButtonTestSupport.h"

namespace deadrock::buttontest {
namespace {

using engine::Color;

// The tolerance is about half a byte step (1/255 is roughly 0.0039), so float rounding passes but
// a channel that is off by one step fails.
void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 0.002f);
    EXPECT_NEAR(actual.g, expected.g, 0.002f);
    EXPECT_NEAR(actual.b, expected.b, 0.002f);
    EXPECT_NEAR(actual.a, expected.a, 0.002f);
}

class GameButtonTest : public ButtonFixture {
protected:
    // A 300 x 110 button at the canvas centre.
    GameButton& MakeButton(const std::string& name = "Button") {
        // The button goes on the same object as the panel's Image, which is the picture the colour
        // checks read.
        engine::Image& image = Panel(name, {0, 0}, {300, 110});
        return image.GetGameObject().AddComponent<GameButton>();
    }
};

// An interceptor, when set, replaces the action instead of running before it. The click sound does
// not depend on either being set, but it does need an enabled button and a release on it.
TEST_F(GameButtonTest, ClickRunsInterceptorOrActionAndSoundsOnRelease) {
    enum class Gesture { Tap, DragOff, PressOnly };
    // The trailing fields have defaults, so a row lists values up to the last one that matters and
    // colour stays white unless it names grey.
    struct Case {
        const char* name;
        bool setEnabled = true;  // SetEnabled with this
        bool tint = true;        // then SetTint with this
        bool withInterceptor = false;
        bool withAction = true;
        Gesture gesture = Gesture::Tap;
        int interceptorRuns = 0;
        int actionRuns = 0;
        size_t clicks = 1;
        Color color = Color::White();
    };
    const Color grey = ColorPalette::DisabledTint();
    // The disabled row passes false for the tint as well, because SetTint is called after
    // SetEnabled. The greyed row separates the two: grey with its action still running, so the
    // tint does not affect clicks.
    const std::vector<Case> cases{
        {"a tap runs the action", true, true, false, true, Gesture::Tap, 0, 1, 1},
        {"with both set only the interceptor runs", true, true, true, true, Gesture::Tap, 1, 0, 1},
        {"the interceptor alone runs", true, true, true, false, Gesture::Tap, 1, 0, 1},
        {"without actions only the click sounds", true, true, false, false, Gesture::Tap, 0, 0, 1},
        {"a disabled button is grey, silent and runs nothing", false, false, true, true, Gesture::Tap, 0, 0,
         0, grey},
        {"a greyed button stays clickable", true, false, false, true, Gesture::Tap, 0, 1, 1, grey},
        {"sliding off before release cancels", true, true, true, true, Gesture::DragOff, 0, 0, 0},
        {"a press alone neither sounds nor runs", true, true, false, true, Gesture::PressOnly, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameButton& button = MakeButton();
        int interceptorRuns = 0;
        int actionRuns = 0;
        // The closures refer to this round's counters, so the button has to be destroyed before
        // the round ends.
        if (c.withInterceptor) {
            button.clickInterceptor = [&] { ++interceptorRuns; };
        }
        if (c.withAction) {
            button.clickAction = [&] { ++actionRuns; };
        }
        button.SetEnabled(c.setEnabled);
        button.SetTint(c.tint);
        // One frame lets the new button start. Clearing the calls afterwards keeps sounds from the
        // previous row out of the count.
        Frames(1);
        backend->ClearCalls();

        const engine::Vec2 centre = Screen(0, 0);
        events->PointerDown(0, centre);
        Seconds(0.2);
        // The button reaches 55 units above its centre, so a point 400 units up is well outside
        // it.
        if (c.gesture == Gesture::DragOff) {
            events->PointerMove(0, Screen(0, 400));
            events->PointerUp(0, Screen(0, 400));
        } else if (c.gesture == Gesture::Tap) {
            events->PointerUp(0, centre);
        }
        // The click sounds a little after the release, so the count is read after this wait.
        Seconds(0.2);

        EXPECT_EQ(interceptorRuns, c.interceptorRuns);
        EXPECT_EQ(actionRuns, c.actionRuns);
        EXPECT_EQ(ClicksHeard(), c.clicks);
        EXPECT_EQ(button.interactable, c.setEnabled);
        ExpectColor(button.GetComponent<engine::Image>()->color, c.color);

        // This row still has its finger down. Releasing it off the button, after the checks,
        // leaves pointer 0 free for the next row without causing a click.
        if (c.gesture == Gesture::PressOnly) {
            events->PointerUp(0, Screen(0, 400));
        }
        button.GetGameObject().Destroy();
        Frames(1);
    }
}

// The start-up screens' buttons run before the controller and its sound service exist: they click straight
// through the audio device, at once, and stay silent with Sound off.
TEST_F(GameButtonTest, WithoutTheControllerTheClickGoesStraightToTheDevice) {
    // The frame lets the removal happen. The assertion then stops the test if a controller is
    // still there, since the click could take the other sound path.
    controller->GetGameObject().Destroy();
    Frames(1);
    ASSERT_EQ(GameBehaviour::Controller(), nullptr);
    GameButton& button = MakeButton();
    int actionRuns = 0;
    button.clickAction = [&] { ++actionRuns; };
    Frames(1);
    for (const bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn ? "Sound on" : "Sound off");
        // The setting changes while the same button lives on, so it has to be read at each click
        // and not once at start.
        DataManager::Instance().settings.SetSound(soundOn);
        backend->ClearCalls();
        events->PointerDown(0, Screen(0, 0));
        Frames(1);
        events->PointerUp(0, Screen(0, 0));
        // No frame runs between the release and this check, so a delayed sound would not be
        // counted.
        EXPECT_EQ(ClicksHeard(), soundOn ? 1u : 0u) << "heard on the release itself, not debounced";
    }
    // The action runs in both rounds; switching Sound off silences the click without blocking it.
    EXPECT_EQ(actionRuns, 2);
}

// No frame runs in this test, so SetEnabled has to recolour the image at once. The expected grey
// is partly transparent, with alpha 226 of 255.
TEST_F(GameButtonTest, DisabledGreyIsTheHtmlGreyAndEnablingRestoresWhite) {
    GameButton& button = MakeButton();
    button.SetEnabled(false);
    ExpectColor(button.GetComponent<engine::Image>()->color,
                {165 / 255.0f, 165 / 255.0f, 165 / 255.0f, 226 / 255.0f});
    button.SetEnabled(true);
    ExpectColor(button.GetComponent<engine::Image>()->color, Color::White());
    EXPECT_TRUE(button.IsInteractable());
}

// Clicks that come close together share one sound, but no action is dropped. Two taps 0.05 s apart
// are heard once, two taps 0.1 s apart are heard twice, and the action runs twice in both cases.
TEST_F(GameButtonTest, BurstOfClicksIsHeardOnceAndEachClickRunsTheAction) {
    struct Case {
        double gap;  // seconds between the two taps
        size_t heard;
    };
    const std::vector<Case> cases{{0.03, 1}, {0.05, 1}, {0.1, 2}, {0.3, 2}};
    GameButton& button = MakeButton();
    int runs = 0;
    button.clickAction = [&] { ++runs; };
    Frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        runs = 0;
        backend->ClearCalls();
        Tap(Screen(0, 0));
        // Steps of 0.01 s are fine enough to tell the 0.03 s gap from the 0.05 s one.
        Seconds(c.gap, 0.01);
        Tap(Screen(0, 0));
        // This wait lets a pending click sound before the count is read, and keeps it from
        // spilling into the next row.
        Seconds(0.3, 0.01);
        EXPECT_EQ(runs, 2);
        EXPECT_EQ(ClicksHeard(), c.heard);
    }
}

// Together the two short waits bracket the delay: more than 0.05 s after the release, and at most
// about 0.1 s.
TEST_F(GameButtonTest, ClickIsHeardAShortMomentAfterTheRelease) {
    GameButton& button = MakeButton();
    Frames(1);
    (void)button;
    events->PointerDown(0, Screen(0, 0));
    // The hold is longer than the delay, so a sound started by the press would have been heard by
    // now.
    Seconds(0.3, 0.01);
    EXPECT_EQ(ClicksHeard(), 0u) << "pressing is silent";
    events->PointerUp(0, Screen(0, 0));
    Seconds(0.05, 0.01);
    EXPECT_EQ(ClicksHeard(), 0u) << "the click waits for the debounce";
    Seconds(0.05, 0.01);
    EXPECT_EQ(ClicksHeard(), 1u);
}

// Assigning clickAction destroys the function object stored in the button. If the button called
// that member directly, the running closure would lose its captures midway, so it has to call
// something that survives the assignment, such as a copy.
TEST_F(GameButtonTest, AnActionMayReplaceTheButtonsActionsWhileItRuns) {
    GameButton& button = MakeButton();
    Frames(1);
    std::vector<std::string> log;
    // The captured text lives in the function's own storage: it is read after the reassignment.
    const std::string first = "first action, long enough to live on the heap of the function";
    button.clickAction = [&log, &button, first] {
        button.clickAction = [&log] { log.push_back("second"); };
        button.clickInterceptor = nullptr;
        log.push_back(first);
    };
    Tap(Screen(0, 0));
    // The second tap finds the replacement, so each closure logs once and in this order.
    Tap(Screen(0, 0));
    EXPECT_EQ(log, (std::vector<std::string>{first, "second"}));
}

// The search goes through all levels below the button and does not skip inactive objects: here the
// text sits on a grandchild whose parent is switched off.
TEST_F(GameButtonTest, LabelIsTheFirstTextBelowInactiveOnesIncludedAndIsKept) {
    GameButton& button = MakeButton();
    engine::GameObject& hidden = Element("Hidden", {0, 0}, {10, 10}, &button.GetGameObject()).GetGameObject();
    auto& label = Element("Label", {0, 0}, {200, 60}, &hidden).GetGameObject().AddComponent<engine::Text>();
    label.SetText("Buy");
    hidden.SetActive(false);

    // This first read is what fixes the label. Later calls keep using the found text.
    EXPECT_EQ(button.GetLabel(), "Buy");
    button.SetLabel("Sell");
    EXPECT_EQ(label.GetText(), "Sell");

    // A text added in front later does not replace the label found first.
    auto& other = button.GetGameObject().AddComponent<engine::Text>();
    other.SetText("Other");
    EXPECT_EQ(button.GetLabel(), "Sell");

    // With no text anywhere below it, setting a label is harmless and there is no text component
    // to return.
    GameButton& bare = MakeButton("Bare");
    bare.SetLabel("ignored");
    EXPECT_EQ(bare.GetLabel(), "");
    EXPECT_EQ(bare.LabelText(), nullptr);
}

// Both 0.2 s waits are long enough for the scale change to finish, so the end values are compared
// and not a point on the way.
TEST_F(GameButtonTest, HeldButtonShrinksAndComesBack) {
    GameButton& button = MakeButton();
    Frames(1);
    events->PointerDown(0, Screen(0, 0));
    Seconds(0.2);
    EXPECT_NEAR(button.GetTransform().LocalScale().x, GameButton::kPressedScale, 1e-4);
    events->PointerUp(0, Screen(0, 0));
    Seconds(0.2);
    EXPECT_NEAR(button.GetTransform().LocalScale().x, 1.0f, 1e-4);
}

}  // namespace
}  // namespace deadrock::buttontest
