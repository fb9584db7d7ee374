/*
 * Both setters store the value first and then refresh the mark, and enabling the toggle refreshes
 * it again.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) {
        return;
    }
    isOn_ = on;
    ShowGraphic();
    // Handlers run last, so one that sets the same value again stops at the check above.
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData& event) {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    event.used = true;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* mark = graphic.Get()) {
        mark->SetEnabled(isOn_);
    }
}

}  // namespace engine
