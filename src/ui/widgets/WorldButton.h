#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace deadrock {

// The button of a 2D scene object (level buttons over the shafts, elevator and warehouse, the new-shaft
// sign), driven by the pointer events on the object's collider. A tap counts only when press and release
// both happen on the object, away from the interface: sliding off, or the press turning into a drag that
// something else takes (the mine scrolling), cancels it. The press plays the click and swells the object
// to 1.1; release and leaving bring it back to 1.
class WorldButton : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerExitHandler {
public:
    using Action = std::function<void()>;

    static constexpr float kPressedScale = 1.1f;
    static constexpr float kScaleSeconds = 0.2f;

    // As for GameButton: the interceptor, when set, takes the click instead of the action.
    Action clickInterceptor;
    Action clickAction;

    bool PressEnabled() const { return pressEnabled_; }
    // While false, presses and releases are ignored; switching off also stops the swell and puts the
    // scale back to 1 at once.
    void SetPressEnabled(bool enabled);
    // Set when the pointer left the object, cleared by the next press.
    bool PointerLeft() const { return pointerLeft_; }

    // The first text among the object and its children (inactive ones included), found on first use.
    engine::Text* LabelText();
    std::string GetText();
    void SetText(std::string_view text);

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    void OnPointerExit(engine::PointerEventData& event) override;

private:
    bool IsOverInterface(const engine::PointerEventData& event) const;
    // True when the pointer is still down: the release came because a drag took the gesture over.
    bool IsStillHeld(const engine::PointerEventData& event) const;
    void ScaleBack();

    engine::Handle<engine::Text> labelText_;
    bool labelLookedUp_ = false;
    bool pressEnabled_ = true;
    engine::Tween pressTween_;
    bool pointerLeft_ = false;
};

}  // namespace deadrock
