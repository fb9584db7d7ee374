/*
 * Turns pointer events on a scene object into a tap with a scale animation. OnPointerDown starts
 * the swell and OnPointerUp decides whether the gesture counts; pointerLeft_ carries a
 * cancellation by a drag or an exit to the later release. The handlers share pressTween_, which is
 * killed before it is replaced so that two tweens do not pull on the scale at once.
 */
#include "ui/widgets/WorldButton.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/EventSystem.h"
#include "ui/widgets/GameButton.h"
#include "ui/widgets/UIHelpers.h"

namespace deadrock {

void WorldButton::SetPressEnabled(bool enabled) {
    pressEnabled_ = enabled;
    if (!enabled) {
        // A release is ignored while disabled, so a swell under way is ended here; otherwise the
        // object could stay enlarged.
        pressTween_.Kill();
        GetTransform().SetLocalScale(engine::Vector3::One());
    }
}

engine::Text* WorldButton::LabelText() {
    if (!labelLookedUp_) {
        labelLookedUp_ = true;
        labelText_ = GetGameObject().GetComponentInChildren<engine::Text>(true);
    }
    return labelText_.Get();
}

std::string WorldButton::GetText() {
    engine::Text* label = LabelText();
    return label != nullptr ? label->GetText() : std::string();
}

void WorldButton::SetText(std::string_view text) {
    if (engine::Text* label = LabelText()) {
        label->SetText(text);
    }
}

bool WorldButton::IsOverInterface(const engine::PointerEventData& event) const {
    return UIHelpers::IsPointerOverUIAt(GetWorld(), event.position);
}

bool WorldButton::IsStillHeld(const engine::PointerEventData& event) const {
    const engine::EventSystem* events = GetWorld().FindSystem<engine::EventSystem>();
    if (events == nullptr) {
        return false;
    }
    const auto& touches = events->Touches();
    // Matching the pointer id keeps another finger on the screen from counting as this one.
    return std::any_of(touches.begin(), touches.end(), [&event](const engine::EventSystem::Touch& t) {
        return t.pointerId == event.pointerId;
    });
}

void WorldButton::ScaleBack() {
    pressTween_.Kill();
    pressTween_ = GetWorld().System<engine::Tweener>().Scale(GetTransform(), 1.0f, kScaleSeconds);
}

void WorldButton::OnPointerDown(engine::PointerEventData& event) {
    if (!pressEnabled_ || IsOverInterface(event)) {
        return;
    }
    pointerLeft_ = false;
    GameButton::PlayClickSound();
    pressTween_.Kill();
    GetTransform().SetLocalScale(engine::Vector3::One());
    pressTween_ = GetWorld().System<engine::Tweener>().Scale(GetTransform(), kPressedScale, kScaleSeconds);
}

void WorldButton::OnPointerUp(engine::PointerEventData& event) {
    // Checked before the disabled and interface tests, so a gesture taken over by a drag settles
    // back in those cases too.
    if (IsStillHeld(event)) {
        // A drag took the gesture (the mine scrolls): no tap, but the object settles back.
        pointerLeft_ = true;
        ScaleBack();
        return;
    }
    if (pointerLeft_ || !pressEnabled_ || IsOverInterface(event)) {
        return;
    }
    ScaleBack();
    // Run last: the action may call SetPressEnabled(false), which then kills the tween just
    // started and sets the scale to 1.
    GameButton::RunClickAction(clickInterceptor, clickAction);
}

void WorldButton::OnPointerExit(engine::PointerEventData& event) {
    (void)event;
    pointerLeft_ = true;
    ScaleBack();
}

}  // namespace deadrock
