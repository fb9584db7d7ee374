#include "ui/widgets/ButtonPressScaler.h"

#include "engine/scene/World.h"
#include "engine/tween/Tweener.h"

namespace deadrock {

void ButtonPressScaler::Start() {
    ResolveGatingButton();
}

void ButtonPressScaler::ResolveGatingButton() {
    gateResolved_ = true;
    gatingButton_ = refBtn ? refBtn.Get() : GetComponent<engine::Button>();
}

void ButtonPressScaler::Press() {
    // A press can arrive before the first frame has started the component.
    if (!gateResolved_) {
        ResolveGatingButton();
    }
    // Without any gating button the press is simply allowed.
    if (const engine::Button* gate = gatingButton_.Get(); gate != nullptr && !gate->IsInteractable()) {
        return;
    }
    engine::Tweener& tweens = GetWorld().System<engine::Tweener>();
    for (const auto& handle : objectsToScale) {
        if (engine::GameObject* object = handle.Get()) {
            tweens.KillTweensOf(object->GetTransform());
            tweens.Scale(object->GetTransform(), scaleOffset, kPressSeconds);
        }
    }
}

void ButtonPressScaler::Release() {
    // The press tween is left running: this one starts later and so has the last word on the scale.
    engine::Tweener& tweens = GetWorld().System<engine::Tweener>();
    for (const auto& handle : objectsToScale) {
        if (engine::GameObject* object = handle.Get()) {
            tweens.Scale(object->GetTransform(), 1.0f, kReleaseSeconds)
                .SetEase(engine::Ease::OutElastic, kReleaseAmplitude);
        }
    }
}

void ButtonPressScaler::OnPointerDown(engine::PointerEventData& event) {
    (void)event;
    Press();
}

void ButtonPressScaler::OnPointerUp(engine::PointerEventData& event) {
    (void)event;
    Release();
}

void ButtonPressScaler::OnPointerExit(engine::PointerEventData& event) {
    (void)event;
    Release();
}

}  // namespace deadrock
