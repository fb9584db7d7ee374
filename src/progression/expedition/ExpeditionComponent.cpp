/*
 * Draws one expedition card in either of two roles: an offer that can be started, or the started
 * expedition with its progress, speed-up and claim buttons. Fill sets the role through offerIndex
 * and copies the record into the card; RefreshState and Update leave offers alone and serve the
 * started card. RefreshState picks the button for the service's state, from Fill and whenever the
 * service reports a change, while Update moves the bar and the countdown during a run. Clicks go
 * to the expedition service or open the boost dialog, and the card does not change the savegame
 * itself.
 */
#include "progression/expedition/ExpeditionComponent.h"

#include <algorithm>

#include "core/controller/GameController.h"
#include "core/data/assets/ThemePaths.h"
#include "core/data/format/BigNumberFormatter.h"
#include "engine/io/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "progression/expedition/ExpeditionManager.h"
#include "ui/dialogs/DialogBase.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/DialogTemplates.h"
#include "ui/style/GameTexts.h"

namespace deadrock {

namespace {

IExpeditionService* Expeditions() {
    GameController* controller = GameBehaviour::Controller();
    return controller != nullptr ? controller->ExpeditionManager() : nullptr;
}

// Null without a controller, and also when the controller's dialog object is not a
// DialogController, so callers test the result.
DialogController* Dialogs() {
    GameController* controller = GameBehaviour::Controller();
    return controller != nullptr ? dynamic_cast<DialogController*>(controller->DialogController()) : nullptr;
}

// Accepts null, so the result of a handle's Get() can be passed straight in. It switches the
// part's whole game object, children included.
void Show(engine::Component* part, bool shown) {
    if (part != nullptr) {
        part->GetGameObject().SetActive(shown);
    }
}

// Wrapping is off so that a long title or duration stays on one line instead of breaking into the
// row below.
engine::Handle<engine::Text> CardText(engine::GameObject& parent, const char* name, engine::Vec2 at,
                                      engine::Vec2 size, float font) {
    engine::Text& text = DialogTemplates::AddText(parent, name, at, size, font);
    text.wrap = false;
    return engine::Handle<engine::Text>(&text);
}

}  // namespace

// Builds the parts for both roles into one template, so a card can be filled as an offer or as the
// started expedition without building anything again. The handles stored here are what the other
// methods work through.
void ExpeditionComponent::BuildTemplate(engine::GameObject& root) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.sizeDelta = {kWidth, kHeight};
    auto& card = root.AddComponent<ExpeditionComponent>();
    engine::Image& back = DialogTemplates::AddImage(root, "Card", "Images/UI/Worldmap/wm_expedition_card",
                                                    {0.0f, 0.0f}, {kWidth, kHeight});
    back.type = engine::Image::Type::Sliced;
    card.ribbon = engine::Handle<engine::Image>(&DialogTemplates::AddImage(
        root, "Ribbon", ThemePaths::RarityRibbons[0], {-250.0f, 95.0f}, {420.0f, 70.0f}));
    card.titleText = CardText(root, "Title", {-250.0f, 97.0f}, {400.0f, 56.0f}, 36.0f);
    card.titleText->color = engine::Color::White();
    card.titleText->bold = true;
    card.titleText->outlineWidth = 3.0f;
    card.titleText->outlineColor = DialogTemplates::kInk;
    card.timeText = CardText(root, "Time", {260.0f, 97.0f}, {360.0f, 50.0f}, 36.0f);
    engine::RectTransform& slotsRect =
        DialogTemplates::AddRect(root, "Slots", {-130.0f, -25.0f}, {620.0f, 140.0f});
    auto& row = slotsRect.GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = 16.0f;
    row.childAlignment = engine::TextAnchor::MiddleLeft;
    card.slotList = engine::Handle<engine::GameObject>(&slotsRect.GetGameObject());
    engine::Image& bar = DialogTemplates::AddImage(
        root, "ProgressBack", "Images/UI/Worldmap/wm_progress_back", {0.0f, -112.0f}, {880.0f, 22.0f});
    (void)bar;
    engine::Image& fill = DialogTemplates::AddImage(
        root, "ProgressFill", "Images/UI/Worldmap/wm_progress_fill", {0.0f, -112.0f}, {880.0f, 22.0f});
    // Lies exactly over the back image, so the part that fillAmount cuts away shows the back.
    // Fill, RefreshState and Update set it between empty (0) and full (1).
    fill.type = engine::Image::Type::Filled;
    fill.fillAmount = 0.0f;
    card.progressFill = engine::Handle<engine::Image>(&fill);
    card.startButton = engine::Handle<GameButton>(
        &DialogTemplates::AddButton(root, "StartButton", DialogTemplates::kGreenButtonSprite, "Start",
                                    {320.0f, -25.0f}, {240.0f, 100.0f}));
    // The started card's buttons sit under the card.
    GameButton& speedUp =
        DialogTemplates::AddButton(root, "SpeedUpButton", DialogTemplates::kGreenButtonSprite, "Speed Up",
                                   {0.0f, -150.0f - kHeight * 0.5f + 130.0f}, {320.0f, 100.0f});
    // The height works out to -150 - 130 + 130 = -150 from the card's centre. The claim button
    // uses the same spot; both start hidden, and RefreshState shows at most one of them.
    speedUp.GetGameObject().SetActive(false);
    card.speedUpButton = engine::Handle<GameButton>(&speedUp);
    GameButton& claim =
        DialogTemplates::AddButton(root, "ClaimButton", DialogTemplates::kGreenButtonSprite, "Claim",
                                   {0.0f, -150.0f - kHeight * 0.5f + 130.0f}, {320.0f, 100.0f});
    claim.GetGameObject().SetActive(false);
    card.claimButton = engine::Handle<GameButton>(&claim);
    engine::Text& floating = *CardText(root, "SpeedUpText", {260.0f, 40.0f}, {360.0f, 60.0f}, 46.0f).Get();
    floating.color = engine::Color::FromBytes(0x7d, 0xf0, 0x6a);
    floating.bold = true;
    floating.outlineWidth = 4.0f;
    floating.outlineColor = DialogTemplates::kInk;
    // Stays hidden until ShowSpeedUp plays it, and is hidden again when that animation ends.
    floating.GetGameObject().SetActive(false);
    card.speedUpText = engine::Handle<engine::Text>(&floating);
}

void ExpeditionComponent::Awake() {
    GameBehaviour::Awake();
    engine::Handle<ExpeditionComponent> self(this);
    if (GameButton* start = startButton.Get()) {
        // The start needs this card's offerIndex, so it goes through a handle to the card. The
        // speed-up and claim actions capture nothing, since they concern the one running
        // expedition and look up their target at click time.
        start->clickAction = [self] {
            if (ExpeditionComponent* card = self.Get()) {
                card->StartShown();
            }
        };
    }
    if (GameButton* speedUp = speedUpButton.Get()) {
        speedUp->clickAction = [] {
            if (DialogController* dialogs = Dialogs()) {
                if (DialogBase* boost = dialogs->GetDialogExpeditionBoost()) {
                    boost->Show();
                }
            }
        };
    }
    if (GameButton* claim = claimButton.Get()) {
        claim->clickAction = [] {
            if (IExpeditionService* expeditions = Expeditions()) {
                expeditions->ClaimRewards();
            }
        };
    }
}

// Subscribes to the service's changes, with this component passed as the listener's owner. Update
// stops drawing once the state is no longer Running, so the change to the claim button depends on
// RefreshState being called.
void ExpeditionComponent::Start() {
    GameBehaviour::Start();
    if (IExpeditionService* expeditions = Expeditions()) {
        engine::Handle<ExpeditionComponent> self(this);
        expeditions->ChangeListeners.Add(
            [self] {
                if (ExpeditionComponent* card = self.Get()) {
                    card->RefreshState();
                }
            },
            *this);
    }
}

// Works for offers only: the started expedition's card has no offerIndex and returns at once. The
// index must still match the savegame's offer list, which is why the offers dialog refills its
// cards after a reroll.
void ExpeditionComponent::StartShown() {
    IExpeditionService* expeditions = Expeditions();
    if (!hasExpedition || !offerIndex.has_value() || expeditions == nullptr) {
        return;
    }
    // The offers dialog closes only after a successful start; if the service refuses, it stays
    // open for another choice.
    if (expeditions->StartExpedition(*offerIndex)) {
        if (DialogController* dialogs = Dialogs()) {
            if (DialogBase* offers = dialogs->Existing(DialogSlot::ExpeditionDetail)) {
                offers->Close();
            }
        }
    }
}

// Can be called again on the same card: it resets or overwrites what the previous record left, and
// reuses the slots. The order matters, as the slots and RefreshState read the fields set in the
// first lines.
void ExpeditionComponent::Fill(const ExpeditionSavegame& shown, std::optional<size_t> offer) {
    expedition = shown;
    hasExpedition = true;
    offerIndex = offer;
    // Keeps a saved rarity inside the ribbon and name tables: 7 is drawn as 3, and -1 as 0. The
    // copy in expedition keeps the unclamped value.
    const int32_t rarity = std::clamp(shown.Rarity, 0, 3);
    if (engine::Image* image = ribbon.Get()) {
        image->SetSprite(ThemePaths::RarityRibbons[static_cast<size_t>(rarity)]);
    }
    if (engine::Image* fill = progressFill.Get()) {
        fill->fillAmount = 0.0f;
    }
    if (engine::Text* time = timeText.Get()) {
        // An offer keeps this full duration; on a running expedition Update replaces it with the
        // time left.
        time->SetText(BigNumberFormatter::FormatDuration(shown.Duration));
    }
    if (engine::Text* title = titleText.Get()) {
        title->SetText(GameTexts::At(GameTexts::RarityNames(), rarity) + " Expedition");
    }
    engine::GameObject* list = slotList.Get();
    for (size_t i = 0; i < shown.ItemID.size() && list != nullptr; ++i) {
        if (slots.size() <= i) {
            auto* slot = GetWorld().InstantiateTemplate<ExpeditionItemComponent>(
                ExpeditionItemComponent::kTemplate, list);
            if (slot == nullptr) {
                engine::LogWarning("Expedition null");
            }
            // Stored even when null, so slot i still belongs to item i; the check below then skips
            // it.
            slots.emplace_back(slot);
        }
        ExpeditionItemComponent* slot = slots[i].Get();
        if (slot == nullptr) {
            continue;
        }
        slot->GetGameObject().SetActive(true);
        // Must come before ShowItem, which reads the expedition's rarity through this handle to
        // work out the gem amount.
        slot->card = engine::Handle<ExpeditionComponent>(this);
        // Only the first reward is open to view. The others stay under their cover and get no
        // ShowItem call, so their content is not filled in.
        slot->SetRevealed(i == 0);
        if (i == 0) {
            slot->ShowItem(shown.ItemID[0]);
        }
    }
    // Hides slots left over from a longer record: after five items, a record with three
    // deactivates slots 3 and 4 and keeps them for reuse.
    for (size_t i = shown.ItemID.size(); i < slots.size(); ++i) {
        Show(slots[i].Get(), false);
    }
    engine::LogInfo("expedition card: {} s, {} slots", shown.Duration, shown.ItemID.size());
    RefreshState();
}

// Applies to the started card only; a StartTime of 0 marks a record that has not been started.
// Each of the three buttons is tied to one state, so at most one is visible, and a missing service
// counts as None.
void ExpeditionComponent::RefreshState() {
    if (!hasExpedition || expedition.StartTime == 0 || offerIndex.has_value()) {
        return;  // an offer keeps its start button
    }
    IExpeditionService* expeditions = Expeditions();
    const ExpeditionState state = expeditions != nullptr ? expeditions->State() : ExpeditionState::None;
    Show(startButton.Get(), state == ExpeditionState::None);
    Show(speedUpButton.Get(), state == ExpeditionState::Running);
    Show(claimButton.Get(), state == ExpeditionState::Finished);
    if (state == ExpeditionState::Finished) {
        if (engine::Image* fill = progressFill.Get()) {
            // Update no longer runs its drawing in this state, so the last frame's bar and time
            // would remain; the bar is filled and the time cleared here.
            fill->fillAmount = 1.0f;
        }
        if (engine::Text* time = timeText.Get()) {
            time->SetText("");
        }
    }
}

// Redraws progress and time left from the clock on each frame, so nothing is counted down in the
// card itself. Offers, unstarted records and states other than Running leave early.
void ExpeditionComponent::Update() {
    GameBehaviour::Update();
    IExpeditionService* expeditions = Expeditions();
    if (!hasExpedition || expedition.StartTime == 0 || offerIndex.has_value() || expeditions == nullptr ||
        expeditions->State() != ExpeditionState::Running) {
        return;
    }
    // The shown record may be older than the saved one after a speed-up.
    if (const ExpeditionSavegame* current = expeditions->CurrentExpedition()) {
        expedition = *current;
    }
    const int64_t now = engine::Clock::Current().NowTicks();
    if (engine::Image* fill = progressFill.Get()) {
        fill->fillAmount = static_cast<float>(ExpeditionManager::Progress(expedition, now));
    }
    if (engine::Text* time = timeText.Get()) {
        time->SetText(
            BigNumberFormatter::FormatDuration(ExpeditionManager::RemainingSeconds(expedition, now), true));
    }
}

// Floats the saved time up from the card while it fades out. A second call during the animation
// restarts it with the new amount.
void ExpeditionComponent::ShowSpeedUp(int64_t ticks) {
    engine::Text* text = speedUpText.Get();
    auto* rect = text != nullptr ? text->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr) {
        return;
    }
    if (!speedUpBaseRead_) {
        // A separate flag: a resting height of 0 is a real height.
        speedUpTextBaseY_ = rect->anchoredPosition.y;
        // Read once, before the first animation moves the text. Reading it on each call would take
        // a height from the middle of a rise, and the text would start higher every time.
        speedUpBaseRead_ = true;
    }
    // Ticks become whole seconds for the label: 9'000'000'000 gives 900, shown with a minus sign.
    text->SetText("-" + BigNumberFormatter::FormatDuration(ticks / engine::kTicksPerSecond));
    // Both old tweens must end before the reset below; otherwise they would go on writing height
    // and alpha, and the old completion could hide the text during the new run.
    speedUpMove_.Kill();
    speedUpFade_.Kill();
    text->GetGameObject().SetActive(true);
    // The previous fade left alpha at or near 0, so without this a repeated text would be
    // invisible.
    text->color.a = 1.0f;
    rect->anchoredPosition.y = speedUpTextBaseY_;
    engine::Tweener& tweens = GetWorld().System<engine::Tweener>();
    speedUpFade_ = tweens.Fade(*text, 0.0f, kSpeedUpTextSeconds);
    // The tween's functions run in later frames, when the text may be gone, so they hold handles
    // and test them each time.
    engine::Handle<engine::RectTransform> target(rect);
    engine::Handle<engine::Text> label(text);
    // Rises by kSpeedUpRise over the same 3 seconds as the fade: from the template's height of 40
    // to 240.
    speedUpMove_ =
        tweens
            .To(
                *this, [target] { return target.Get() != nullptr ? target->anchoredPosition.y : 0.0f; },
                [target](float y) {
                    if (engine::RectTransform* r = target.Get()) {
                        r->anchoredPosition.y = y;
                    }
                },
                speedUpTextBaseY_ + kSpeedUpRise, kSpeedUpTextSeconds)
            .OnComplete([label] {
                if (engine::Text* done = label.Get()) {
                    done->GetGameObject().SetActive(false);
                }
            });
}

}  // namespace deadrock
