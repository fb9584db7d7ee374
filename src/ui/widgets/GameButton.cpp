/*
 * Turns the toolkit button's click event into a sound followed by one replaceable action. Awake
 * hooks OnClick to the event; from there the static steps PlayClickSound and RunClickAction do the
 * work, so they need no button instance. Label access goes through LabelText, which remembers its
 * one search.
 */
#include "ui/widgets/GameButton.h"

#include "core/controller/GameBehaviour.h"
#include "core/controller/GameController.h"
#include "core/data/DataManager.h"
#include "engine/audio/Audio.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/style/ColorPalette.h"

namespace deadrock {

void GameButton::Awake() {
    engine::Button::Awake();
    onClick.Add([this] { OnClick(); }, *this);
    transition = Transition::Animation;
    pressedScale = kPressedScale;
    scaleDuration = kPressSeconds;
}

void GameButton::OnClick() {
    PlayClickSound();
    RunClickAction(clickInterceptor, clickAction);
}

void GameButton::PlayClickSound() {
    if (GameController* controller = GameBehaviour::Controller()) {
        if (ISoundService* sound = controller->SoundManager()) {
            sound->PlayEffect(std::string(kClickSound));
        }
        // With a controller present the device path below is never tried: a missing sound service
        // means silence.
        return;
    }
    // The start-up screens run before the controller and its sound service exist: their buttons click
    // straight through the device, still honouring the Sound setting.
    if (DataManager::HasInstance() && !DataManager::Instance().settings.Sound()) {
        return;
    }
    engine::AudioBackend& backend = engine::Audio::Backend();
    if (backend.LoadClip(kClickSound)) {
        backend.PlayEffect(kClickSound, 1.0f, 1.0f);
    }
}

void GameButton::RunClickAction(const Action& interceptor, const Action& action) {
    // With an interceptor set, the action is not run here; it is up to the interceptor to call it.
    if (interceptor) {
        Action copy = interceptor;
        copy();
    } else if (action) {
        Action copy = action;
        copy();
    }
}

void GameButton::SetEnabled(bool enabled) {
    interactable = enabled;
    SetTint(enabled);
}

void GameButton::SetTint(bool enabled) {
    if (auto* image = GetComponent<engine::Image>()) {
        image->color = enabled ? engine::Color::White() : ColorPalette::DisabledTint();
    }
}

engine::Text* GameButton::LabelText() {
    if (!labelLookedUp_) {
        // Marked before the search, so a failed search is remembered too: a text added later is
        // not picked up.
        labelLookedUp_ = true;
        labelText_ = GetGameObject().GetComponentInChildren<engine::Text>(true);
    }
    return labelText_.Get();
}

std::string GameButton::GetLabel() {
    engine::Text* label = LabelText();
    return label != nullptr ? label->GetText() : std::string();
}

void GameButton::SetLabel(std::string_view text) {
    if (engine::Text* label = LabelText()) {
        label->SetText(text);
    }
}

}  // namespace deadrock
