#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/sound/SoundManager.h"

namespace deadrock {

// The screen button of every dialog and panel. Owners wire it from code by assigning `clickAction`; a
// rewarded-video button on the same object assigns `clickInterceptor`, which then takes the click
// instead (and runs the action only after a finished video). Every click plays the click sound through
// the controller's sound service (before the controller exists, on the start-up screens, straight
// through the audio device). The press look is the toolkit's animation transition: the button
// shrinks a little while held and comes back on release.
class GameButton : public engine::Button {
public:
    using Action = std::function<void()>;

    static constexpr std::string_view kClickSound = SoundManager::kClickPath;
    // The press look standing in for the button animator: scale while held and the time to get there.
    static constexpr float kPressedScale = 0.92f;
    static constexpr float kPressSeconds = 0.1f;

    // When set, a click runs this instead of clickAction. Assigning replaces the previous action.
    Action clickInterceptor;
    // What the button does; set by the owning dialog or panel.
    Action clickAction;

    // The handler of the button's own click: sound, then the interceptor or else the action.
    void OnClick();
    // The steps of a click, shared with the buttons of scene objects. The actions run as copies: an
    // action may reassign its button's actions (a dialog filling itself anew) while it runs, which must
    // not destroy the function being executed.
    static void PlayClickSound();
    static void RunClickAction(const Action& interceptor, const Action& action);

    // Interactable state and tint together.
    void SetEnabled(bool enabled);
    // Opaque white when true, the disabled grey when false, on the image of the button's own object.
    // Interactability is left alone: a greyed button can stay clickable.
    void SetTint(bool enabled);

    // The first text among the button and its children (inactive ones included), found on first use and
    // kept; nullptr when there is none.
    engine::Text* LabelText();
    // The label's text; empty without a label.
    std::string GetLabel();
    // Does nothing without a label.
    void SetLabel(std::string_view text);

protected:
    void Awake() override;

private:
    engine::Handle<engine::Text> labelText_;
    bool labelLookedUp_ = false;
};

}  // namespace deadrock
