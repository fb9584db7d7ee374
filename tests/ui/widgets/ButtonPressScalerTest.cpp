// The press-and-bounce effect: gated by a button's interactable state, shrinking on press, springing
// back with an overshoot on release or when the pointer leaves.
#include "ui/widgets/ButtonPressScaler.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "ui/widgets/ButtonTestSupport.h"
#include "ui/widgets/GameButton.h"

namespace deadrock::buttontest {
namespace {

// Presses panels through the event system and reads the local scale of the objects that a
// ButtonPressScaler is told to scale. One test goes through which button decides whether a press
// shrinks them, the other follows the way back after a release or after the pointer has left. Both
// build a new panel for each case at the same spot and destroy it afterwards, so the cases do not
// disturb each other.
class ButtonPressScalerTest : public ButtonFixture {
protected:
    float ScaleOf(engine::GameObject& object) { return object.GetTransform().LocalScale().x; }
};

TEST_F(ButtonPressScalerTest, PressIsGatedByTheButton) {
    enum class Gate { OwnButton, OwnButtonOff, RefButtonOff, RefButtonOnOverOwnOff, None };
    struct Case {
        const char* name;
        Gate gate;
        bool shrinks;
    };
    const std::vector<Case> cases{
        {"interactable button on the object", Gate::OwnButton, true},
        {"non-interactable button on the object", Gate::OwnButtonOff, false},
        {"refBtn not interactable", Gate::RefButtonOff, false},
        {"refBtn wins over the button on the object", Gate::RefButtonOnOverOwnOff, true},
        {"no button at all: the press is allowed", Gate::None, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Image& image = Panel("Pressable", {0, 0}, {300, 110});
        engine::GameObject& object = image.GetGameObject();
        engine::GameObject& icon = Panel("Icon", {0, 0}, {80, 80}, &object).GetGameObject();
        // Placed 600 pixels above the pressed panel, so the pointer never touches it and its
        // button matters only through refBtn.
        engine::Image& other = Panel("Other", {0, 600}, {100, 100});
        engine::Button* refButton = nullptr;
        if (c.gate == Gate::OwnButton || c.gate == Gate::OwnButtonOff ||
            c.gate == Gate::RefButtonOnOverOwnOff) {
            // Interactable in the first case only. Where refBtn is to win, this button is off, so
            // a shrink can come only from the other one.
            object.AddComponent<engine::Button>().interactable = c.gate == Gate::OwnButton;
        }
        if (c.gate == Gate::RefButtonOff || c.gate == Gate::RefButtonOnOverOwnOff) {
            refButton = &other.GetGameObject().AddComponent<engine::Button>();
            refButton->interactable = c.gate == Gate::RefButtonOnOverOwnOff;
        }
        auto& scaler = object.AddComponent<ButtonPressScaler>();
        // The icon is a child of the object and both are scaled. The checks read local scales, so
        // each shows 0.8 although the icon appears at 0.8 * 0.8 = 0.64 of its size.
        scaler.objectsToScale = {&object, &icon};
        scaler.scaleOffset = 0.8f;
        scaler.refBtn = refButton;
        Frames(1);

        events->PointerDown(0, Screen(0, 0));
        Seconds(0.2);
        const float pressed = c.shrinks ? 0.8f : 1.0f;
        EXPECT_NEAR(ScaleOf(object), pressed, 1e-4);
        EXPECT_NEAR(ScaleOf(icon), pressed, 1e-4);

        events->PointerUp(0, Screen(0, 0));
        Seconds(0.5);
        EXPECT_NEAR(ScaleOf(object), 1.0f, 1e-4);
        EXPECT_NEAR(ScaleOf(icon), 1.0f, 1e-4);

        // A panel left behind would lie under the next case's pointer and could take its press, so
        // both go and a frame passes first.
        object.Destroy();
        other.GetGameObject().Destroy();
        Frames(1);
    }
}

TEST_F(ButtonPressScalerTest, ReleaseSpringsBackWithAnOvershoot) {
    struct Case {
        const char* name;
        bool leaveInsteadOfRelease;
    };
    const std::vector<Case> cases{{"released over the object", false}, {"pointer slides off", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Image& image = Panel("Pressable", {0, 0}, {300, 110});
        engine::GameObject& object = image.GetGameObject();
        object.AddComponent<GameButton>();
        auto& scaler = object.AddComponent<ButtonPressScaler>();
        engine::GameObject& badge = Panel("Badge", {0, 0}, {40, 40}, &object).GetGameObject();
        scaler.objectsToScale = {&badge};
        scaler.scaleOffset = 0.9f;
        Frames(1);

        events->PointerDown(0, Screen(0, 0));
        // Three frames, so the way back starts from a partly shrunk badge and not from the full
        // 0.9.
        Seconds(0.05);  // half way down
        if (c.leaveInsteadOfRelease) {
            // The panel reaches only 55 pixels up from the centre, so this is outside it. The
            // pointer stays down, which leaves the exit alone to trigger the spring.
            events->PointerMove(0, Screen(0, 500));
        } else {
            events->PointerUp(0, Screen(0, 0));
        }
        // The overshoot is brief and the scale ends at exactly 1, so the peak has to be caught
        // frame by frame.
        float highest = 0.0f;
        for (int frame = 0; frame < 30; ++frame) {  // 0.5 s
            Frames(1);
            highest = std::max(highest, ScaleOf(badge));
        }
        EXPECT_GT(highest, 1.005f) << "the elastic ease overshoots";
        EXPECT_NEAR(ScaleOf(badge), 1.0f, 1e-4);

        // The pointer is still down in this case and has to be lifted before the panel goes.
        if (c.leaveInsteadOfRelease) {
            events->PointerUp(0, Screen(0, 500));
        }
        object.Destroy();
        Frames(1);
    }
}

}  // namespace
}  // namespace deadrock::buttontest
