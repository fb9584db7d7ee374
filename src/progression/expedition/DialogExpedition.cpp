/*
 * Shows either the choice of a new expedition or the card of the current one. BuildTemplate
 * creates both areas, and Refresh picks one from the expedition service's state, on each Show and
 * on each change the service reports. Awake links the buttons to the offer and help dialogs, and
 * Start subscribes to the service. Without a controller or service the dialog stays on the choice.
 */
#include "progression/expedition/DialogExpedition.h"

#include "core/controller/GameController.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/DialogTemplates.h"

namespace deadrock {

namespace {

// Looked up anew on each use rather than stored, and null when there is no controller.
IExpeditionService* Expeditions() {
    GameController* controller = GameBehaviour::Controller();
    return controller != nullptr ? controller->ExpeditionManager() : nullptr;
}

}  // namespace

void DialogExpedition::BuildTemplate(engine::GameObject& root) {
    auto& dialog = root.AddComponent<DialogExpedition>();
    DialogTemplates::FrameStyle style;
    style.windowSize = {1020.0f, 1500.0f};
    const DialogTemplates::Frame frame = DialogTemplates::BuildFrame(root, style);
    engine::GameObject& window = *frame.window;
    if (frame.frame != nullptr) {
        frame.frame->SetTitle("Expedition");
    }
    DialogTemplates::AddImage(window, "Picture", "Images/UI/Hud/expedition", {0.0f, 330.0f},
                              {300.0f, 300.0f});
    engine::Text& intro = DialogTemplates::AddText(window, "Intro", {0.0f, 120.0f}, {860.0f, 120.0f}, 38.0f);
    intro.SetText("Send your zombies out to bring back gems and boosts.");
    engine::RectTransform& area =
        DialogTemplates::AddRect(window, "ChooseArea", {0.0f, -120.0f}, {900.0f, 400.0f});
    dialog.chooseArea = engine::Handle<engine::GameObject>(&area.GetGameObject());
    // The choose button at the screen's centre (the window is centred).
    dialog.chooseButton = engine::Handle<GameButton>(
        &DialogTemplates::AddButton(area.GetGameObject(), "ChooseButton", DialogTemplates::kGreenButtonSprite,
                                    "Choose", {0.0f, 120.0f}, {380.0f, 120.0f}));
    // The card comes from a template of its own, which must be registered before this builder
    // runs; otherwise the dialog is built without a card and the later code skips it.
    auto* card =
        root.GetWorld().InstantiateTemplate<ExpeditionComponent>(ExpeditionComponent::kTemplate, &window);
    if (card != nullptr) {
        card->GetGameObject().GetComponent<engine::RectTransform>()->anchoredPosition = {0.0f, kCardY};
        // Hidden from the start, so an unfilled card isn't seen before Refresh has data for it.
        card->GetGameObject().SetActive(false);
        dialog.currentCard = engine::Handle<ExpeditionComponent>(card);
    }
    dialog.infoButton = engine::Handle<GameButton>(&DialogTemplates::AddButton(
        window, "InfoButton", DialogTemplates::kGreenButtonSprite, "?", {-420.0f, 640.0f}, {90.0f, 90.0f}));
}

void DialogExpedition::Awake() {
    DialogBase::Awake();
    engine::Handle<DialogExpedition> self(this);
    if (GameButton* choose = chooseButton.Get()) {
        // The target dialog is fetched at the tap through this dialog's controller. If the dialog,
        // its controller or the target is missing, the tap does nothing.
        choose->clickAction = [self] {
            DialogExpedition* dialog = self.Get();
            DialogController* dialogs = dialog != nullptr ? dialog->controller.Get() : nullptr;
            if (DialogBase* offers = dialogs != nullptr ? dialogs->GetDialogExpeditionDetail() : nullptr) {
                offers->Show();
            }
        };
    }
    if (GameButton* info = infoButton.Get()) {
        info->clickAction = [self] {
            DialogExpedition* dialog = self.Get();
            DialogController* dialogs = dialog != nullptr ? dialog->controller.Get() : nullptr;
            if (DialogBase* help = dialogs != nullptr ? dialogs->GetDialogExpeditionInfo() : nullptr) {
                help->Show();
            }
        };
    }
}

// Subscribes here and not in Show, which runs on each opening and would add the same listeners
// again.
void DialogExpedition::Start() {
    DialogBase::Start();
    IExpeditionService* expeditions = Expeditions();
    if (expeditions == nullptr) {
        return;
    }
    engine::Handle<DialogExpedition> self(this);
    // The handle is resolved when the event arrives, so a change reported after the dialog is gone
    // has no effect.
    expeditions->ChangeListeners.Add(
        [self] {
            if (DialogExpedition* dialog = self.Get()) {
                dialog->Refresh();
            }
        },
        *this);
    expeditions->SpeedUpListeners.Add(
        [self](int64_t ticks) {
            if (DialogExpedition* dialog = self.Get()) {
                dialog->OnSpeedUp(ticks);
            }
        },
        *this);
}

// Refreshes on each opening, so the content is right even if no change was reported since the last
// time.
void DialogExpedition::Show() {
    DialogBase::Show();
    Refresh();
}

void DialogExpedition::Refresh() {
    IExpeditionService* expeditions = Expeditions();
    const ExpeditionState state = expeditions != nullptr ? expeditions->State() : ExpeditionState::None;
    const ExpeditionSavegame* current = expeditions != nullptr ? expeditions->CurrentExpedition() : nullptr;
    // Both conditions are needed because Fill below dereferences the expedition. A state other
    // than None with no current expedition falls back to the choice.
    const bool showCard = state != ExpeditionState::None && current != nullptr;
    // Only a running expedition selects the moving animation; each other state, including None,
    // gets "idle".
    animationName_ = state == ExpeditionState::Running ? "animation" : "idle";
    if (engine::GameObject* area = chooseArea.Get()) {
        // Always the opposite of the card's visibility, so the two areas, which share the window,
        // don't show together.
        area->SetActive(!showCard);
    }
    if (ExpeditionComponent* card = currentCard.Get()) {
        card->GetGameObject().SetActive(showCard);
        if (showCard) {
            card->Fill(*current, std::nullopt);
        }
    }
}

// Passes the skipped ticks on to the card alone; the choice between card and offers is left to the
// change listener.
void DialogExpedition::OnSpeedUp(int64_t ticks) {
    if (ExpeditionComponent* card = currentCard.Get()) {
        card->ShowSpeedUp(ticks);
    }
}

}  // namespace deadrock
