#pragma once

#include "engine/input/PointerEvents.h"
#include "engine/math/Color.h"
#include "engine/scene/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Base of the controls (buttons, toggles, input fields): whether they take input, and how they show
// their state. ColorTint fades the target graphic's transition tint to the state's colour; Animation
// stands in for an animator: the object scales down to pressedScale while pressed and back after.
// Either way onStateChanged runs on every state change, for effects of the game's own.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint, Animation };
    enum class State { Normal, Highlighted, Pressed, Disabled };

    struct ColorBlock {
        Color normalColor = Color::White();
        Color highlightedColor = {0.96f, 0.96f, 0.96f, 1.0f};
        Color pressedColor = {0.78f, 0.78f, 0.78f, 1.0f};
        Color disabledColor = {0.78f, 0.78f, 0.78f, 0.5f};
        float fadeDuration = 0.1f;  // seconds of real time; 0 switches at once
    };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    // The graphic the tint goes on; the first graphic on the same object when empty.
    Handle<Graphic> targetGraphic;
    float pressedScale = 0.92f;
    float scaleDuration = 0.1f;
    CallbackList<State> onStateChanged;

    // Interactable, and no canvas group above forbids it.
    bool IsInteractable() const;
    State CurrentState() const { return state_; }
    bool IsPressed() const { return pointerDown_ && pointerInside_; }
    Graphic* TargetGraphic() const;

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Works the state out anew and starts its transition.
    void RefreshState(bool instant = false);

private:
    Color StateColor(State state) const;
    float StateScale(State state) const;
    void StepTransition(float dt);

    State state_ = State::Normal;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    // The running tint fade and scale change.
    Color tintFrom_ = Color::White();
    Color tintTo_ = Color::White();
    float tintTime_ = 0.0f;
    float scaleFrom_ = 1.0f;
    float scaleTo_ = 1.0f;
    float scaleTime_ = 0.0f;
    bool scaling_ = false;
    bool fading_ = false;
};

}  // namespace engine
