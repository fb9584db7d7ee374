/*
 * Runs onClick only while the button is active and interactable; a refused click is not marked
 * used.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& event) {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    event.used = true;
    onClick.Invoke();
}

}  // namespace engine
