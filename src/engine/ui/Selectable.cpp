/*
 * Turns pointer events and interactability into one of four states and shows it as a colour tint
 * or a scale change. The pointer handlers only set two flags and call RefreshState, which derives
 * the state, sets up the transition and reports changes. Update repeats that every frame and then
 * lets StepTransition advance the running fade or scaling in real time.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

namespace {

Color LerpColor(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

bool Selectable::IsInteractable() const {
    if (!interactable) {
        return false;
    }
    // Walks from this object up to the root; one enabled group that forbids input is enough. A
    // group with ignoreParentGroups still has its own say before it ends the walk.
    for (const GameObject* object = &GetGameObject(); object != nullptr; object = object->Parent()) {
        if (const CanvasGroup* group = object->GetComponent<CanvasGroup>();
            group != nullptr && group->IsActiveAndEnabled()) {
            if (!group->interactable) {
                return false;
            }
            if (group->ignoreParentGroups) {
                break;
            }
        }
    }
    return true;
}

Graphic* Selectable::TargetGraphic() const {
    return targetGraphic.Get();
}

void Selectable::Awake() {
    if (!targetGraphic) {
        targetGraphic = GetComponent<Graphic>();
    }
}

void Selectable::OnEnable() {
    // Shows the right look at once, without a fade from whatever was there before. Listeners are
    // still told if the state is no longer Normal.
    RefreshState(true);
}

void Selectable::OnDisable() {
    // Forgets the pointer so the control does not come back pressed or highlighted. The state is
    // set directly, so onStateChanged does not run here.
    pointerDown_ = false;
    pointerInside_ = false;
    state_ = State::Normal;
    if (Graphic* graphic = TargetGraphic(); graphic != nullptr && transition == Transition::ColorTint) {
        graphic->SetTransitionTint(colors.normalColor);
    }
    // Touches the scale only if a transition has changed it, leaving a scale set elsewhere alone.
    if (scaling_ || scaleTo_ != 1.0f) {
        GetTransform().SetLocalScale(Vector3::One());
    }
    fading_ = false;
    scaling_ = false;
    scaleTo_ = 1.0f;
}

void Selectable::Update() {
    // Catches changes that come without a pointer event, such as `interactable`, a canvas group or
    // edited colours.
    RefreshState();
    StepTransition(GetTime().UnscaledDeltaTime());
}

Color Selectable::StateColor(State state) const {
    switch (state) {
        case State::Normal:
            return colors.normalColor;
        case State::Highlighted:
            return colors.highlightedColor;
        case State::Pressed:
            return colors.pressedColor;
        case State::Disabled:
            return colors.disabledColor;
    }
    return colors.normalColor;
}

float Selectable::StateScale(State state) const {
    return state == State::Pressed ? pressedScale : 1.0f;
}

void Selectable::RefreshState(bool instant) {
    State next = State::Normal;
    // Disabled wins over the pointer. Pressed needs the pointer down and inside: sliding off while
    // holding shows Normal, and sliding back shows Pressed again.
    if (!IsInteractable()) {
        next = State::Disabled;
    } else if (pointerDown_ && pointerInside_) {
        next = State::Pressed;
    } else if (pointerInside_) {
        next = State::Highlighted;
    }
    const bool changed = next != state_;
    state_ = next;
    if (Graphic* graphic = TargetGraphic(); graphic != nullptr && transition == Transition::ColorTint) {
        const Color target = StateColor(state_);
        if (instant || colors.fadeDuration <= 0.0f) {
            graphic->SetTransitionTint(target);
            // Besides a state change, a resting tint that differs from the target starts a fade,
            // as after a colour edit. The fade begins at the tint now showing, so interrupting one
            // causes no jump.
            fading_ = false;
        } else if (changed || (!fading_ && !(graphic->TransitionTint() == target))) {
            tintFrom_ = graphic->TransitionTint();
            tintTo_ = target;
            tintTime_ = 0.0f;
            fading_ = true;
        }
    }
    if (transition == Transition::Animation) {
        const float target = StateScale(state_);
        if (instant || scaleDuration <= 0.0f) {
            // Writes the scale only when there is something to change, so enabling a control at
            // rest keeps the object's own scale.
            if (target != scaleTo_ || scaling_) {
                GetTransform().SetLocalScale({target, target, 1.0f});
            }
            scaleTo_ = target;
            scaling_ = false;
        } else if (target != scaleTo_) {
            // Starts from the present scale, so a release halfway through the press animation
            // turns back smoothly.
            scaleFrom_ = GetTransform().LocalScale().x;
            scaleTo_ = target;
            scaleTime_ = 0.0f;
            scaling_ = true;
        }
    }
    // Runs last, when listeners already see the new state and its transition is set up.
    if (changed) {
        onStateChanged.Invoke(state_);
    }
}

void Selectable::StepTransition(float dt) {
    if (fading_) {
        tintTime_ += dt;
        const float t = colors.fadeDuration > 0.0f ? std::min(1.0f, tintTime_ / colors.fadeDuration) : 1.0f;
        if (Graphic* graphic = TargetGraphic()) {
            graphic->SetTransitionTint(LerpColor(tintFrom_, tintTo_, t));
        }
        fading_ = t < 1.0f;
    }
    if (scaling_) {
        scaleTime_ += dt;
        // With a duration of 0.1 s, 0.05 s gives t = 0.5, so a press from 1 to 0.92 stands at
        // 0.96. The cap at 1 lands exactly on the target and ends the scaling.
        const float t = std::min(1.0f, scaleTime_ / scaleDuration);
        const float s = scaleFrom_ + (scaleTo_ - scaleFrom_) * t;
        GetTransform().SetLocalScale({s, s, 1.0f});
        scaling_ = t < 1.0f;
    }
}

void Selectable::OnPointerDown(PointerEventData& event) {
    (void)event;
    pointerDown_ = true;
    // A press counts as inside even if no enter event came before it.
    pointerInside_ = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEventData& event) {
    (void)event;
    // The inside flag stays, so a release over the control leads to Highlighted rather than
    // Normal.
    pointerDown_ = false;
    RefreshState();
}

void Selectable::OnPointerEnter(PointerEventData& event) {
    (void)event;
    pointerInside_ = true;
    RefreshState();
}

void Selectable::OnPointerExit(PointerEventData& event) {
    (void)event;
    // The down flag stays, which lets a held press resume when the pointer comes back.
    pointerInside_ = false;
    RefreshState();
}

}  // namespace engine
