/*
 * Lists the expeditions on offer as a column of cards and lets the player swap them for new ones
 * when the day's reroll is still free. The offers live in the savegame; Refresh reads them from
 * there each time and matches card i to offer i, so that index is what a card later hands back to
 * start its expedition. A reroll goes from the button through AskReroll to a confirmation dialog,
 * whose callback has the service generate offers and then calls Refresh. Update only keeps the
 * reroll button's visibility current.
 */
#include "progression/expedition/DialogExpeditionDetail.h"

#include "core/controller/GameController.h"
#include "core/data/DataManager.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "ui/dialogs/DialogConfirmPurchase.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/DialogTemplates.h"

namespace deadrock {

namespace {

// Null without a controller; the reroll button is then hidden and a confirmed reroll changes
// nothing.
IExpeditionService* Expeditions() {
    GameController* controller = GameBehaviour::Controller();
    return controller != nullptr ? controller->ExpeditionManager() : nullptr;
}

}  // namespace

void DialogExpeditionDetail::BuildTemplate(engine::GameObject& root) {
    auto& dialog = root.AddComponent<DialogExpeditionDetail>();
    DialogTemplates::FrameStyle style;
    style.windowSize = {1040.0f, 1780.0f};
    const DialogTemplates::Frame frame = DialogTemplates::BuildFrame(root, style);
    if (frame.frame != nullptr) {
        frame.frame->SetTitle("Choose Expedition");
    }
    engine::GameObject& window = *frame.window;
    // The card list from the screen's top (the window is centred on the screen).
    engine::RectTransform& list = DialogTemplates::AddRect(window, "Cards", {0.0f, 0.0f}, {1000.0f, 1500.0f});
    // Centre anchors keep the list's top edge 750 above the window's centre, half of its 1500
    // height. Refresh relies on that 750 when it places the cards.
    list.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    dialog.cardList = engine::Handle<engine::GameObject>(&list.GetGameObject());
    dialog.rerollButton = engine::Handle<GameButton>(
        &DialogTemplates::AddButton(window, "RerollButton", DialogTemplates::kGreenButtonSprite, "Reroll",
                                    {0.0f, -780.0f}, {320.0f, 110.0f}));
}

void DialogExpeditionDetail::Awake() {
    DialogBase::Awake();
    if (GameButton* reroll = rerollButton.Get()) {
        engine::Handle<DialogExpeditionDetail> self(this);
        reroll->clickAction = [self] {
            if (DialogExpeditionDetail* dialog = self.Get()) {
                dialog->AskReroll();
            }
        };
    }
}

void DialogExpeditionDetail::Show() {
    DialogBase::Show();
    Refresh();
}

// Only asks; the offers stay as they are until the player confirms. Without a dialog controller or
// confirmation dialog it does nothing.
void DialogExpeditionDetail::AskReroll() {
    DialogController* dialogs = controller.Get();
    DialogConfirmPurchase* confirm = dialogs != nullptr ? dialogs->GetDialogConfirmPurchase() : nullptr;
    if (confirm == nullptr) {
        return;
    }
    confirm->ShowMessage("Reroll Expedition", "Reroll for opportunity of better Expedition!",
                         "You can reroll only one time each day.", "Images/UI/Cashgain/boosted", 0.4f);
    engine::Handle<DialogExpeditionDetail> self(this);
    confirm->onConfirm = [self] {
        IExpeditionService* expeditions = Expeditions();
        // The day's reroll may have been used meanwhile (a claim).
        if (expeditions != nullptr && expeditions->CanRerollToday()) {
            expeditions->GenerateOffers(false);
        }
        // Refreshes even when the reroll was refused, so the cards and the button match the
        // savegame again.
        if (DialogExpeditionDetail* dialog = self.Get()) {
            dialog->Refresh();
        }
    };
}

void DialogExpeditionDetail::Refresh() {
    IExpeditionService* expeditions = Expeditions();
    if (GameButton* reroll = rerollButton.Get()) {
        reroll->GetGameObject().SetActive(expeditions != nullptr && expeditions->CanRerollToday());
    }
    const SavegameData& save = DataManager::Instance().savegame;
    // A savegame without an offer list counts as zero offers, which hides the existing cards
    // below. It also means the list is dereferenced only when it holds a value.
    const size_t count = save.listchoosenExpendation.has_value() ? save.listchoosenExpendation->size() : 0;
    engine::GameObject* list = cardList.Get();
    for (size_t i = 0; i < count && list != nullptr; ++i) {
        // Cards are created on first need and reused by later calls. A handle that resolves to
        // nothing keeps its place, so the following cards still line up with their offers.
        if (cards.size() <= i) {
            cards.emplace_back(
                GetWorld().InstantiateTemplate<ExpeditionComponent>(ExpeditionComponent::kTemplate, list));
        }
        ExpeditionComponent* card = cards[i].Get();
        if (card == nullptr) {
            continue;
        }
        auto* rect = card->GetGameObject().GetComponent<engine::RectTransform>();
        rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        // The list's top sits at the screen's top edge plus its offset from the window's centre.
        const float listTop = 960.0f - 750.0f;
        // Converts a distance from the screen's top into an offset from the list's top, negative
        // because y points up. With listTop at 210, card 0 lands at -(470 - 210) = -260 and card 1
        // at -540; the step of 280 leaves a gap of 20 between cards 260 high.
        rect->anchoredPosition = {0.0f, -(kFirstCardY + kCardStep * static_cast<float>(i) - listTop)};
        card->GetGameObject().SetActive(true);
        card->Fill((*save.listchoosenExpendation)[i], i);
    }
    // Cards beyond the offer count are hidden but kept: going from three offers to two deactivates
    // card 2 until a third offer returns.
    for (size_t i = count; i < cards.size(); ++i) {
        if (ExpeditionComponent* card = cards[i].Get()) {
            card->GetGameObject().SetActive(false);
        }
    }
}

void DialogExpeditionDetail::Update() {
    DialogBase::Update();
    IExpeditionService* expeditions = Expeditions();
    if (GameButton* reroll = rerollButton.Get()) {
        const bool shown = expeditions != nullptr && expeditions->CanRerollToday();
        // The right to reroll can change while the dialog is open, so it is checked here too, and
        // SetActive is called only on a real change.
        if (reroll->GetGameObject().ActiveSelf() != shown) {
            reroll->GetGameObject().SetActive(shown);
        }
    }
}

}  // namespace deadrock
