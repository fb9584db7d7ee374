/*
 * Finds the dimmer's image and switches a window to its titled header, passing over parts whose
 * handle is empty.
 */
#include "ui/dialogs/DialogFrame.h"

namespace deadrock {

engine::Image* DialogFrame::BackgroundImage() const {
    engine::Button* button = background.Get();
    if (button == nullptr) {
        return nullptr;
    }
    // The target graphic may be unset or no Image; the button's own object is searched then, and
    // may have none either.
    if (auto* image = dynamic_cast<engine::Image*>(button->TargetGraphic())) {
        return image;
    }
    return button->GetGameObject().GetComponent<engine::Image>();
}

void DialogFrame::SetTitle(const std::string& title) {
    if (engine::Image* header = headerImage.Get()) {
        header->GetGameObject().SetActive(true);
    }
    if (engine::Image* alt = altHeaderImage.Get()) {
        alt->GetGameObject().SetActive(false);
    }
    if (engine::Text* text = titleText.Get()) {
        text->SetText(title);
    }
}

}  // namespace deadrock
