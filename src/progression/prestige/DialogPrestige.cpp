/*
 * Shows what a prestige of one mine costs and brings, and carries it out. ShowPrestige has to run
 * first: it stores the mine and the reward and fills the price label, and Prestige later pays out
 * and charges those stored values instead of computing them again. Update keeps the price's
 * affordable look in step with the player's cash while the dialog is open. The mine is addressed
 * by continent and mine index, turned into a position in the saved mine list where it is needed.
 */
#include "progression/prestige/DialogPrestige.h"

#include "core/controller/GameController.h"
#include "core/data/DataManager.h"
#include "core/data/assets/SpriteTags.h"
#include "core/data/format/BigNumberFormatter.h"
#include "core/data/format/DoubleChecks.h"
#include "engine/ui/RectTransform.h"
#include "progression/prestige/PrestigeRules.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/DialogTemplates.h"
#include "ui/style/GameTexts.h"

namespace deadrock {

namespace {

void SetText(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (engine::Text* target = label.Get()) {
        target->SetText(text);
    }
}

// std::to_string writes six decimals, and the trailing zeros are cut: 25 goes from "25.000000" to
// "25", 2.5 to "2.5". Zeros are cut only when there is a decimal point, as 100 would otherwise
// shrink to 1.
std::string PlainDecimal(double value) {
    std::string text = std::to_string(value);
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') {
            text.pop_back();
        }
        if (!text.empty() && text.back() == '.') {
            text.pop_back();
        }
    }
    return text;
}

}  // namespace

void DialogPrestige::BuildTemplate(engine::GameObject& root) {
    auto& dialog = root.AddComponent<DialogPrestige>();
    DialogTemplates::FrameStyle style;
    style.windowSize = {960.0f, 1100.0f};
    const DialogTemplates::Frame frame = DialogTemplates::BuildFrame(root, style);
    engine::GameObject& window = *frame.window;
    // Adds a text to the window and returns a handle to it, for the labels that are filled later;
    // the fixed captions call AddText directly.
    auto text = [&](const char* name, engine::Vec2 at, engine::Vec2 size, float font) {
        return engine::Handle<engine::Text>(&DialogTemplates::AddText(window, name, at, size, font));
    };
    dialog.restartLabel = text("Restart", {0.0f, 360.0f}, {820.0f, 70.0f}, 46.0f);
    DialogTemplates::AddImage(window, "Picture", "Images/UI/Prestige/prestige", {0.0f, 200.0f},
                              {220.0f, 220.0f});
    DialogTemplates::AddText(window, "CurrentCaption", {-220.0f, 40.0f}, {360.0f, 50.0f}, 34.0f)
        .SetText("Current");
    DialogTemplates::AddText(window, "NextCaption", {220.0f, 40.0f}, {360.0f, 50.0f}, 34.0f).SetText("Next");
    dialog.currentMultiplierLabel = text("CurrentMultiplier", {-220.0f, -20.0f}, {360.0f, 70.0f}, 52.0f);
    dialog.nextMultiplierLabel = text("NextMultiplier", {220.0f, -20.0f}, {360.0f, 70.0f}, 52.0f);
    DialogTemplates::AddImage(window, "Arrow", "Images/UI/Worldmap/wm_arrow", {0.0f, -20.0f}, {90.0f, 70.0f});
    dialog.rewardLabel = text("Reward", {0.0f, -130.0f}, {820.0f, 70.0f}, 50.0f);
    dialog.cashIconLabel = text("CashIcon", {-300.0f, -250.0f}, {90.0f, 90.0f}, 64.0f);
    dialog.currencyNameLabel = text("CurrencyName", {-150.0f, -250.0f}, {220.0f, 60.0f}, 34.0f);
    engine::Text& price =
        DialogTemplates::AddText(window, "Price", {150.0f, -250.0f}, {420.0f, 70.0f}, 50.0f);
    // The currency label sits on the price text's own object, and the dialog reaches the price
    // through that component only.
    dialog.priceLabel = engine::Handle<CurrencyLabel>(&price.GetGameObject().AddComponent<CurrencyLabel>());
    GameButton& pay = DialogTemplates::AddButton(window, "PayButton", DialogTemplates::kGreenButtonSprite,
                                                 "Prestige", {0.0f, 120.0f}, {360.0f, 120.0f});
    // Anchored to the middle of the window's bottom edge, so the offset of 120 is measured from
    // there and not from the centre like the texts above.
    pay.GetGameObject().GetComponent<engine::RectTransform>()->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    dialog.payButton = engine::Handle<GameButton>(&pay);
}

void DialogPrestige::Awake() {
    DialogBase::Awake();
    if (GameButton* pay = payButton.Get()) {
        // The action holds a handle instead of this, so a click that arrives after the dialog is
        // gone finds nothing and does nothing.
        engine::Handle<DialogPrestige> self(this);
        pay->clickAction = [self] {
            if (DialogPrestige* dialog = self.Get()) {
                dialog->Prestige();
            }
        };
    }
}

void DialogPrestige::ShowPrestige(int32_t continentIndex, int32_t mineIndex) {
    continent = continentIndex;
    mine = mineIndex;
    const int32_t g = GlobalMineIndex(continent, mine);
    const DataManager& hub = DataManager::Instance();
    // An index outside the saved mines leaves the labels as they were. The indices are already
    // stored by then, which is why Prestige repeats this check.
    if (g < 0 || static_cast<size_t>(g) >= hub.savegame.mines.size()) {
        return;
    }
    const MineSavegame& saved = hub.savegame.mines[static_cast<size_t>(g)];
    // The row of the level after the current one holds both the cost and the reward; it is null
    // when the table has no further level.
    const MineFactorsEntity::Param* next = hub.FindMineFactors(saved.MineIndex, saved.PrestigeCount + 1);
    const std::string zone = GameTexts::RegionName(continent, mine);
    if (DialogFrame* frame = GetFrame()) {
        frame->SetTitle(SpriteTags::MineralTag(continent, mine) + " " + zone + " Prestige");
    }
    SetText(restartLabel, "Restart your " + zone);
    // The -1 asks for the factor at the mine's present level, while the next label passes the
    // level explicitly: a mine at prestige 2 shows its current factor beside that of level 3.
    SetText(currentMultiplierLabel, SpriteTags::MultiplierTag() + " " +
                                        BigNumberFormatter::FormatDecimal(PrestigeIncomeFactor(g, -1)) + "x");
    SetText(nextMultiplierLabel,
            SpriteTags::MultiplierTag() + " " +
                BigNumberFormatter::FormatDecimal(PrestigeIncomeFactor(g, saved.PrestigeCount + 1)) + "x");
    // Kept in the member because Prestige grants this value. Without a next level the reward and
    // the cost are 0, but Prestige stops before spending in that case, so the zero price is never
    // charged.
    reward = next != nullptr ? next->reward : 0.0;
    SetText(rewardLabel, "+ " + SpriteTags::SuperCashTag() + " " + PlainDecimal(reward));
    SetText(cashIconLabel, CashIcon(static_cast<Continent>(continent)));
    SetText(currencyNameLabel, CurrencyName(static_cast<Continent>(continent)));
    if (CurrencyLabel* price = priceLabel.Get()) {
        // The continent index doubles as the resource type, so the numbering of both enums has to
        // stay aligned.
        price->SetResourceType(static_cast<ResourceType>(continent));
        const double cost = next != nullptr ? next->cost : 0.0;
        // The research discount is applied here, once; Prestige spends the label's amount, so the
        // player pays the price that was shown.
        price->SetAmount(PrestigeRules::Price(cost, PrestigeRules::CurrentReductionPercent()), true, true);
    }
}

void DialogPrestige::Update() {
    DialogBase::Update();
    if (CurrencyLabel* price = priceLabel.Get()) {
        // Read again each frame, since cash can change while the dialog is open.
        const double cash = DataManager::Instance().GetCash(static_cast<Continent>(continent));
        price->SetAffordable(DoubleChecks::IsPositive(cash - price->amount));
    }
}

bool DialogPrestige::Prestige() {
    const int32_t g = GlobalMineIndex(continent, mine);
    GameController* controller = Controller();
    const DataManager& hub = DataManager::Instance();
    CurrencyLabel* price = priceLabel.Get();
    if (controller == nullptr || price == nullptr || g < 0 ||
        static_cast<size_t>(g) >= hub.savegame.mines.size()) {
        return false;
    }
    const MineSavegame& saved = hub.savegame.mines[static_cast<size_t>(g)];
    // Has to come before the payment: past the last level the player gets a message and keeps the
    // cash.
    if (hub.FindMineFactors(saved.MineIndex, saved.PrestigeCount + 1) == nullptr) {
        ShowToast("More Prestige Level Coming Soon!");
        return false;
    }
    // The last step that can refuse; from here on the prestige goes through.
    if (!SpendCash(price->amount, static_cast<Continent>(continent))) {
        return false;
    }
    Close();
    // The reward is added before the popup opens, so the grant does not wait for the popup to be
    // closed.
    AddSuperCash(reward);
    controller->PrestigeMine(g);
    engine::Handle<GameController> game(controller);
    // The callback runs after this dialog was closed, so it captures the controller's handle and
    // the mine's index and nothing of the dialog. The mine is loaded after PrestigeMine has
    // changed it.
    ShowCashRewardPopup("Prestige Reward", reward, [game, g] {
        if (GameController* target = game.Get()) {
            target->LoadMine(g);
        }
    });
    return true;
}

}  // namespace deadrock
