/*
 * Passes calls from the mine scene to the dialog, tutorial, sound, analytics and rate panel
 * services. The game controller, and through it the service, is looked up anew on each call, so
 * nothing here holds a service pointer that could go stale. The one piece of state kept is the
 * rate panel opener, which has to be set before OpenRatePanel can do more than log.
 */
#include "mine/hooks/MineHooks.h"

#include "core/controller/GameController.h"
#include "engine/device/AnalyticsLogger.h"
#include "engine/io/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "ui/dialogs/DialogBase.h"
#include "ui/dialogs/DialogController.h"

namespace deadrock {

namespace {

// Null both without a controller and without a tutorial service, so callers need a single test.
ITutorialService* Tutorial() {
    GameController* controller = GameBehaviour::Controller();
    return controller != nullptr ? controller->TutorialManager() : nullptr;
}

}  // namespace

// The cast also gives null when the controller's dialog object is of another type, so callers must
// test the result.
DialogController* MineHooks::Dialogs() {
    GameController* controller = GameBehaviour::Controller();
    return controller != nullptr ? dynamic_cast<DialogController*>(controller->DialogController()) : nullptr;
}

// The result tells a caller whether Show was called, so it can skip steps that depend on an open
// dialog.
bool MineHooks::ShowDialog(DialogBase* dialog, std::string_view what) {
    if (dialog == nullptr) {
        NotBuilt(what);
        return false;
    }
    dialog->Show();
    return true;
}

void MineHooks::NotBuilt(std::string_view what) {
    engine::LogInfo("{}: not built yet", what);
}

// A null target is not stopped here, unlike in the flash calls below: the step is still sent, with
// a handle made from the null pointer.
void MineHooks::ShowStep(int32_t step, engine::GameObject* target, bool isUi, float arrowHeight, bool focus,
                         float focusScale, engine::Vector3 offset) {
    if (ITutorialService* tutorial = Tutorial()) {
        tutorial->ShowStep(step, engine::Handle<engine::GameObject>(target), isUi, arrowHeight, focus,
                           focusScale, offset);
    }
}

void MineHooks::CompleteStep(int32_t step) {
    if (ITutorialService* tutorial = Tutorial()) {
        tutorial->CompleteStep(step);
    }
}

void MineHooks::HideTutorialMarks() {
    if (ITutorialService* tutorial = Tutorial()) {
        tutorial->HideTutorialMarks();
    }
}

// Needs both a tutorial service and a button; if either is null the call does nothing.
void MineHooks::FlashButton(engine::Component* button) {
    if (ITutorialService* tutorial = Tutorial(); tutorial != nullptr && button != nullptr) {
        tutorial->FlashButton(engine::Handle<engine::Component>(button));
    }
}

void MineHooks::StopButtonFlash(engine::Component* button) {
    if (ITutorialService* tutorial = Tutorial(); tutorial != nullptr && button != nullptr) {
        tutorial->StopButtonFlash(engine::Handle<engine::Component>(button));
    }
}

void MineHooks::FlashSprite(engine::Component* sprite) {
    if (ITutorialService* tutorial = Tutorial(); tutorial != nullptr && sprite != nullptr) {
        tutorial->FlashSprite(engine::Handle<engine::Component>(sprite));
    }
}

void MineHooks::StopSpriteFlash(engine::Component* sprite) {
    if (ITutorialService* tutorial = Tutorial(); tutorial != nullptr && sprite != nullptr) {
        tutorial->StopSpriteFlash(engine::Handle<engine::Component>(sprite));
    }
}

void MineHooks::PlayEffect(std::string_view path) {
    GameController* controller = GameBehaviour::Controller();
    if (ISoundService* sound = controller != nullptr ? controller->SoundManager() : nullptr) {
        // The view is copied into a string of its own, since a string_view need not end in a null
        // character or outlive the caller's buffer.
        sound->PlayEffect(std::string(path));
    }
}

namespace {

// A local static is built on first use, so an opener can be set even while other globals are still
// being initialised. It starts out empty.
MineHooks::RatePanelOpener& RatePanelOpenerSlot() {
    static MineHooks::RatePanelOpener opener;
    return opener;
}

}  // namespace

// Replaces the earlier opener; passing an empty function brings back the logged line.
void MineHooks::SetRatePanelOpener(RatePanelOpener opener) {
    RatePanelOpenerSlot() = std::move(opener);
}

void MineHooks::OpenRatePanel(engine::World& world) {
    // The condition tests whether the function holds a target, because calling an empty
    // std::function throws.
    if (const RatePanelOpener& opener = RatePanelOpenerSlot()) {
        opener(world);
        return;
    }
    NotBuilt("rate panel");
}

void MineHooks::PlayMusic(const std::string& path) {
    GameController* controller = GameBehaviour::Controller();
    if (ISoundService* sound = controller != nullptr ? controller->SoundManager() : nullptr) {
        sound->PlayMusic(path);
    }
}

void MineHooks::LogAnalyticsEvent(const std::string& name) {
    if (engine::AnalyticsLogger* logger = engine::AnalyticsLogger::Current()) {
        logger->LogEvent(name);
    }
}

}  // namespace deadrock
