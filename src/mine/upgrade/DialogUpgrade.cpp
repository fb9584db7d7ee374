/*
 * Sells levels for one area of the mine: a shaft, the elevator or the warehouse, picked by
 * areaKind and shaftNumber. FindArea looks the model up afresh for each figure, and Area::Visit
 * lets the same code read whichever model it finds. The amount buttons set amountChoice, from
 * which UpgradeAmount and UpgradeCost derive what the labels, the rows and BuyUpgrade use. Start
 * builds the rows and wires the clicks; after that Update renews the rows each frame. Show resets
 * the cached figures and may begin the tutorial, which Close ends.
 */
#include "mine/upgrade/DialogUpgrade.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "core/controller/GameController.h"
#include "core/data/DataManager.h"
#include "core/data/format/BigNumberFormatter.h"
#include "economy/CorridorModel.h"
#include "economy/ElevatorModel.h"
#include "economy/WarehouseModel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "mine/elevator/ElevatorController.h"
#include "mine/hooks/MineHooks.h"
#include "mine/scene/AreaKindTables.h"
#include "mine/scene/MineController.h"
#include "mine/shafts/CorridorController.h"
#include "mine/shafts/MineShaftColumn.h"
#include "mine/upgrade/UpgradeStatRow.h"
#include "mine/warehouse/WarehouseController.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/DialogTemplates.h"
#include "ui/style/ColorPalette.h"
#include "ui/widgets/CurrencyLabel.h"
#include "ui/widgets/GameButton.h"

namespace deadrock {

namespace {

constexpr int32_t kFirstUpgradeStep = 5;
constexpr int32_t kUpgradeAgainStep = 6;
constexpr int32_t kCloseStep = 16;
// Labels and kAmounts share the button index. MAX has no fixed amount, so kAmounts is one entry
// shorter and index 3 falls outside it.
constexpr std::array<const char*, 4> kAmountLabels{"x1", "x10", "x50", "MAX"};
constexpr std::array<int32_t, 3> kAmounts{1, 10, 50};
// The amount buttons' pitch on screen; their parent is scaled so that kAmountPitch units make it.
constexpr float kButtonPitchPx = 180.0f;

// The area's model, whichever it is; null when missing.
struct Area {
    CorridorModel* shaft = nullptr;
    ElevatorModel* elevator = nullptr;
    WarehouseModel* warehouse = nullptr;

    // Calls f with the model that is set, or returns fallback when there is none. The return type
    // is deduced from all the branches, so f must give the same type for the three models. The
    // fallback takes its type from f on the shaft model, which lets callers pass a plain 0.
    template <class F>
    auto Visit(F&& f, decltype(f(std::declval<CorridorModel&>())) fallback) const {
        if (shaft != nullptr) {
            return f(*shaft);
        }
        if (elevator != nullptr) {
            return f(*elevator);
        }
        if (warehouse != nullptr) {
            return f(*warehouse);
        }
        return fallback;
    }
};

// Fills at most one pointer and leaves all three null when the controller, the area's object or
// its model is missing, so callers must be ready for an empty Area. shaftNumber matters just for a
// mine shaft.
Area FindArea(AreaKind kind, int32_t shaftNumber) {
    Area area;
    MineController* controller = MineController::Instance();
    if (controller == nullptr) {
        return area;
    }
    switch (kind) {
        case AreaKind::MineShaft:
            // Shaft numbers count from 1 and the vector from 0: shaft 3 is shafts[2]. The lower
            // bound is tested too, because 0 would pass the size test and then turn into index -1,
            // a huge size_t.
            if (MineShaftColumn* column = controller->shaftColumn.Get();
                column != nullptr && shaftNumber >= 1 &&
                static_cast<size_t>(shaftNumber) <= column->shafts.size()) {
                if (CorridorController* shaft = column->shafts[static_cast<size_t>(shaftNumber - 1)].Get()) {
                    area.shaft = shaft->Model();
                }
            }
            break;
        case AreaKind::Elevator:
            if (ElevatorController* elevator = controller->elevator.Get()) {
                area.elevator = elevator->GetElevator();
            }
            break;
        case AreaKind::Warehouse:
            if (WarehouseController* warehouse = controller->warehouse.Get()) {
                area.warehouse = warehouse->Model();
            }
            break;
    }
    return area;
}

// Leaves an object alone that is already in the wanted state, so repeated refreshes don't switch
// it again.
void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr && object->ActiveSelf() != shown) {
        object->SetActive(shown);
    }
}

}  // namespace

// ---- Template ----

void DialogUpgrade::BuildTemplate(engine::GameObject& root) {
    // The parts made here are kept as handles in the dialog's fields, and the later methods test
    // each one before using it. The icon gets no sprite yet, because areaKind decides it in Start.
    auto& dialog = root.AddComponent<DialogUpgrade>();
    DialogTemplates::FrameStyle style;
    style.windowSize = {960.0f, 1500.0f};
    const DialogTemplates::Frame frame = DialogTemplates::BuildFrame(root, style);
    engine::GameObject& content = *frame.content;

    engine::RectTransform& holder =
        DialogTemplates::AddRect(content, "IconHolder", {-330.0f, -130.0f}, {200.0f, 200.0f}, {0.5f, 1.0f});
    dialog.iconHolder = &holder.GetGameObject();
    dialog.areaIcon =
        &DialogTemplates::AddImage(holder.GetGameObject(), "Icon", "", {0.0f, 0.0f}, {190.0f, 190.0f});

    engine::RectTransform& milestone =
        DialogTemplates::AddRect(content, "Milestone", {110.0f, -130.0f}, {620.0f, 200.0f}, {0.5f, 1.0f});
    engine::Text& next =
        DialogTemplates::AddText(milestone.GetGameObject(), "Text", {0.0f, 55.0f}, {620.0f, 56.0f}, 38.0f);
    next.wrap = false;
    next.autoSize = true;
    next.autoSizeMin = 22.0f;
    dialog.milestoneText = &next;
    engine::Image& frameBar =
        DialogTemplates::AddImage(milestone.GetGameObject(), "Bar", "Images/UI/Common/progress_frame",
                                  {-40.0f, -20.0f}, {520.0f, 56.0f});
    engine::Image& fill = DialogTemplates::AddImage(
        frameBar.GetGameObject(), "Fill", "Images/UI/Common/progress_fill", {0.0f, 0.0f}, {506.0f, 42.0f});
    // Filled lets fillAmount, set in RefreshMilestone, decide how much of the bar is drawn.
    fill.type = engine::Image::Type::Filled;
    dialog.milestoneProgress = &fill;
    engine::Text& reward = DialogTemplates::AddText(milestone.GetGameObject(), "Reward", {270.0f, -20.0f},
                                                    {140.0f, 56.0f}, 36.0f);
    reward.bold = true;
    dialog.milestoneRewardText = &reward;

    engine::RectTransform& list =
        DialogTemplates::AddRect(content, "Rows", {0.0f, -260.0f}, {840.0f, 560.0f}, {0.5f, 1.0f});
    // With its pivot at the top, the list hangs down from its position instead of being centred on
    // it.
    list.pivot = {0.5f, 1.0f};
    auto& layout = list.GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 10.0f;
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    dialog.rowsContainer = &list;

    engine::RectTransform& purchase =
        DialogTemplates::AddRect(content, "Purchase", {0.0f, 330.0f}, {840.0f, 160.0f}, {0.5f, 0.0f});
    dialog.purchaseGroup = &purchase.GetGameObject();
    // The selector's parent is scaled so that its 83 units are the buttons' pitch on screen.
    engine::RectTransform& selector = DialogTemplates::AddRect(purchase.GetGameObject(), "Selector",
                                                               {-270.0f, 0.0f}, {83.0f * 4.0f, 80.0f});
    // With 83 units to 180 pixels the scale is about 2.17. The 80 by 56 highlight then comes out
    // at about 173 by 121, a little larger than the 160 by 100 button it marks, and a move of
    // kAmountPitch takes it one button further.
    const float scale = kButtonPitchPx / kAmountPitch;
    selector.GetTransform().SetLocalScale({scale, scale, 1.0f});
    engine::Image& highlight = DialogTemplates::AddImage(
        selector.GetGameObject(), "Highlight", "Images/UI/Common/button_gold", {0.0f, 0.0f}, {80.0f, 56.0f});
    dialog.amountHighlight = &highlight;
    // The buttons sit at x -270, -90, 90 and 270, centred on the group. Their order is the index
    // that Start hands to SelectAmount.
    for (size_t i = 0; i < kAmountLabels.size(); ++i) {
        GameButton& button = DialogTemplates::AddButton(
            purchase.GetGameObject(), std::string("Amount") + kAmountLabels[i],
            "Images/UI/Common/button_blue", kAmountLabels[i],
            {-270.0f + kButtonPitchPx * static_cast<float>(i), 0.0f}, {160.0f, 100.0f});
        dialog.amountButtons[i] = &button;
    }
    highlight.GetGameObject().SetAsFirstSibling();
    selector.GetGameObject().SetAsFirstSibling();

    engine::Text& cost = DialogTemplates::AddText(content, "Cost", {-190.0f, 150.0f}, {420.0f, 70.0f}, 46.0f);
    // The cost, the level text and the upgrade button are anchored to the bottom edge after they
    // are made, so their y offsets count up from there, unlike those of the icon and milestone at
    // the top.
    cost.GetGameObject().GetComponent<engine::RectTransform>()->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    cost.bold = true;
    dialog.costLabel = &cost.GetGameObject().AddComponent<CurrencyLabel>();
    engine::Text& levelUp =
        DialogTemplates::AddText(content, "LevelUp", {-190.0f, 230.0f}, {420.0f, 56.0f}, 36.0f);
    levelUp.GetGameObject().GetComponent<engine::RectTransform>()->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    dialog.levelUpText = &levelUp;
    GameButton& upgrade =
        DialogTemplates::AddButton(content, "UpgradeButton", DialogTemplates::kGreenButtonSprite, "Upgrade",
                                   {220.0f, 180.0f}, {380.0f, 140.0f});
    upgrade.GetGameObject().GetComponent<engine::RectTransform>()->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    dialog.upgradeButton = &upgrade;
    dialog.upgradeButtonLabel = upgrade.LabelText();
}

// ---- Life ----

void DialogUpgrade::Start() {
    DialogBase::Start();
    // The click actions hold a handle instead of a bare pointer, so a tap that arrives after the
    // dialog is gone finds null and does nothing.
    const engine::Handle<DialogUpgrade> self(this);
    for (size_t i = 0; i < amountButtons.size(); ++i) {
        if (GameButton* button = amountButtons[i].Get()) {
            button->clickAction = [self, i] {
                if (DialogUpgrade* dialog = self.Get()) {
                    dialog->SelectAmount(static_cast<int32_t>(i));
                }
            };
        }
    }
    // The rows and the icon below are chosen from areaKind here and not again in Show, so areaKind
    // has to be set before Start runs.
    BuildStatRows();
    if (GameController* game = Controller()) {
        // A cash change renews just the colours. With MAX the amount and the price depend on cash
        // as well; they follow in the next Update.
        game->CashChanged.Add([this] { RefreshAffordability(); }, *this);
    }
    if (GameButton* upgrade = upgradeButton.Get()) {
        upgrade->clickAction = [self] {
            if (DialogUpgrade* dialog = self.Get()) {
                dialog->BuyUpgrade();
            }
        };
    }
    if (engine::Image* icon = areaIcon.Get()) {
        icon->SetSprite(areaKind == AreaKind::MineShaft   ? "Images/UI/avatar/corridor_worker"
                        : areaKind == AreaKind::Warehouse ? "Images/UI/avatar/ground_worker"
                                                          : "Images/UI/avatar/elevator_worker");
    }
    // From here on Show refreshes the dialog itself. A Show before this point leaves the first
    // refresh to Start, since the rows don't exist until then.
    started_ = true;
    RefreshAll();
}

void DialogUpgrade::Update() {
    DialogBase::Update();
    // Polling each frame brings in levels and cash that changed elsewhere. The cached cost and
    // amount keep the two labels from being rewritten every time.
    RefreshStatRows();
}

void DialogUpgrade::BuildStatRows() {
    engine::RectTransform* container = rowsContainer.Get();
    for (UpgradeStatKind kind : AreaKindTables::UpgradeStats(areaKind)) {
        auto* row = GetWorld().InstantiateTemplate<UpgradeStatRow>(
            UpgradeStatRow::kTemplatePath, container != nullptr ? &container->GetGameObject() : nullptr);
        if (row == nullptr) {
            // A row that can't be made is left out, so rows ends up shorter than the table and
            // RefreshStatRows updates nothing.
            continue;
        }
        row->dialog = this;
        row->SetStatKind(kind);
        rows.emplace_back(row);
    }
}

void DialogUpgrade::Show() {
    DialogBase::Show();
    // Without the workshop the area icon shows in the card's place.
    SetShown(iconHolder.Get(), true);
    if (CurrencyLabel* cost = costLabel.Get()) {
        cost->SetResourceType(CurrentCashType());
    }
    // Forgets the figures last shown, so that the next RefreshStatRows writes the labels again
    // under the resource type just set. The amount shown is 0 or more, so -1 can't match it.
    shownCost_ = -2.0;
    shownAmount_ = -1;
    if (started_) {
        RefreshAll();
    }
    const SavegameData& save = DataManager::Instance().savegame;
    const Area area = FindArea(areaKind, shaftNumber);
    // Everything must hold at once: mineUnlocked at 0, shaft 1 still at level 1, and enough cash
    // for the amount selected now. It is worked out again at every Show, so once the shaft reaches
    // level 2 the steps no longer start.
    tutorialActive = save.mineUnlocked == 0 && areaKind == AreaKind::MineShaft && shaftNumber == 1 &&
                     area.shaft != nullptr && area.shaft->Level == 1 && HasEnoughCurrentCash(UpgradeCost());
    if (tutorialActive) {
        if (GameButton* upgrade = upgradeButton.Get()) {
            MineHooks::ShowStep(kFirstUpgradeStep, &upgrade->GetGameObject(), true, 1.0f, true, 1.3f);
        }
    }
}

void DialogUpgrade::Close() {
    DialogBase::Close();
    if (!tutorialActive) {
        return;
    }
    // Cleared before the steps are completed, so another Close without a new tutorial Show returns
    // early.
    tutorialActive = false;
    MineHooks::CompleteStep(kFirstUpgradeStep);
    MineHooks::CompleteStep(kCloseStep);
    if (GameButton* upgrade = upgradeButton.Get()) {
        MineHooks::ShowStep(kUpgradeAgainStep, &upgrade->GetGameObject(), true, 1.0f, true, 1.0f);
    }
    MineHooks::CompleteStep(kUpgradeAgainStep);
}

void DialogUpgrade::OpenWorkshop() {
    MineHooks::NotBuilt("workshop dialog");
}

// ---- Figures ----

bool DialogUpgrade::IsAreaMissing() const {
    const Area area = FindArea(areaKind, shaftNumber);
    return area.shaft == nullptr && area.elevator == nullptr && area.warehouse == nullptr;
}

bool DialogUpgrade::IsAtMaxLevel() const {
    return FindArea(areaKind, shaftNumber).Visit([](const auto& model) { return model.IsMaxLevel(); }, false);
}

// A level above the maximum counts as 0 left, not as a negative number.
int32_t DialogUpgrade::LevelsLeft() const {
    return FindArea(areaKind, shaftNumber)
        .Visit([](const auto& model) { return std::max(model.MaxLevel() - model.Level, 0); }, 0);
}

// The levels one purchase buys. x10 with 4 levels left gives 4, and at the maximum level the fixed
// amounts give 0. MAX gives what the current cash can pay for, but at least 1, so that there is a
// next step and its price to show when the cash covers none.
int32_t DialogUpgrade::UpgradeAmount() const {
    const auto choice = static_cast<size_t>(amountChoice);
    if (choice < kAmounts.size()) {
        return std::min(kAmounts[choice], LevelsLeft());
    }
    if (amountChoice == UpgradeAmountChoice::Max) {
        const double cash = DataManager::Instance().CurrentCash();
        return std::max(1, FindArea(areaKind, shaftNumber)
                               .Visit([cash](const auto& model) { return model.LevelsAffordable(cash); }, 0));
    }
    return 1;
}

double DialogUpgrade::UpgradeCost() const {
    const int32_t amount = UpgradeAmount();
    // A missing area gives a cost of 0, which looks affordable, so code that charges must test
    // IsAreaMissing as well, as BuyUpgrade does.
    return FindArea(areaKind, shaftNumber)
        .Visit([amount](const auto& model) { return model.UpgradeCostStat().ValueAfterLevels(amount); }, 0.0);
}

// The share of the way from the previous milestone to the next: level 15 between 10 and 25 gives 5
// / 15, about 0.33. A level outside the two is held at 0 or 1.
float DialogUpgrade::MilestoneFill(int32_t level, int32_t previous, int32_t next) {
    // Without a span between the milestones the bar counts as full, which also avoids a division
    // by zero.
    if (next <= previous) {
        return 1.0f;
    }
    const float fill = static_cast<float>(level - previous) / static_cast<float>(next - previous);
    return std::clamp(fill, 0.0f, 1.0f);
}

// ---- Refresh ----

void DialogUpgrade::RefreshAll() {
    RefreshTitle();
    RefreshMilestone();
    RefreshStatRows();
    RefreshAffordability();
}

void DialogUpgrade::RefreshTitle() {
    DialogFrame* frame = GetFrame();
    if (frame == nullptr) {
        return;
    }
    const Area area = FindArea(areaKind, shaftNumber);
    const int32_t level = area.Visit([](const auto& model) { return model.Level; }, 0);
    switch (areaKind) {
        case AreaKind::MineShaft:
            frame->SetTitle(fmt::format("Mine Shaft {0} Level {1}", shaftNumber, level));
            return;
        case AreaKind::Warehouse:
            frame->SetTitle(fmt::format("Warehouse Level {0}", level));
            return;
        case AreaKind::Elevator:
            frame->SetTitle(fmt::format("Elevator Level {0}", level));
            return;
    }
    // Reached only if areaKind holds a value that none of the cases names.
    frame->SetTitle("");
}

void DialogUpgrade::RefreshMilestone() {
    const Area area = FindArea(areaKind, shaftNumber);
    if (area.shaft == nullptr && area.elevator == nullptr && area.warehouse == nullptr) {
        return;
    }
    const bool atMax = IsAtMaxLevel();
    // Set in both directions, so the controls come back if the dialog is refreshed for an area
    // below its maximum.
    SetShown(purchaseGroup.Get(), !atMax);
    if (CurrencyLabel* cost = costLabel.Get()) {
        SetShown(&cost->GetGameObject(), !atMax);
    }
    GameButton* upgrade = upgradeButton.Get();
    if (upgrade != nullptr) {
        upgrade->interactable = !atMax;
        upgrade->SetLabel(atMax ? "MAX" : "Upgrade");
    }
    if (atMax) {
        if (engine::Text* text = milestoneText.Get()) {
            text->SetText("Max level reached!");
        }
        if (engine::Image* fill = milestoneProgress.Get()) {
            fill->fillAmount = 1.0f;
        }
        if (upgrade != nullptr) {
            if (auto* image = upgrade->GetGameObject().GetComponent<engine::Image>()) {
                image->color = ColorPalette::DisabledTint();
            }
        }
        return;
    }
    // The area was checked above, so the fallback values in these calls aren't used.
    const int32_t level = area.Visit([](const auto& model) { return model.Level; }, 0);
    const int32_t next = area.Visit([](const auto& model) { return model.NextMilestone(); }, 0);
    const int32_t previous = area.Visit([](const auto& model) { return model.PreviousMilestone(); }, 1);
    const double reward = area.Visit([](const auto& model) { return model.NextMilestoneReward(); }, 0.0);
    if (engine::Text* text = milestoneText.Get()) {
        text->SetText(fmt::format("Next boost at level {0}.", next));
    }
    if (engine::Text* text = milestoneRewardText.Get()) {
        text->SetText("+" + fmt::format("{}", reward));
    }
    if (engine::Image* fill = milestoneProgress.Get()) {
        fill->fillAmount = MilestoneFill(level, previous, next);
    }
}

void DialogUpgrade::RefreshAffordability() {
    // At the maximum level the disabled tint from RefreshMilestone has to stay, so this leaves the
    // button alone.
    if (IsAreaMissing() || IsAtMaxLevel()) {
        return;
    }
    const bool affordable = HasEnoughCurrentCash(UpgradeCost());
    if (CurrencyLabel* cost = costLabel.Get()) {
        cost->SetAffordable(affordable);
    }
    if (GameButton* upgrade = upgradeButton.Get()) {
        if (auto* image = upgrade->GetGameObject().GetComponent<engine::Image>()) {
            // Only the colour changes. The button still takes taps, and BuyUpgrade goes ahead only
            // if SpendCurrentCash succeeds.
            image->color = affordable ? engine::Color::White() : ColorPalette::DisabledTint();
        }
    }
}

void DialogUpgrade::RefreshStatRows() {
    const std::vector<UpgradeStatKind> kinds = AreaKindTables::UpgradeStats(areaKind);
    // Rows are matched to the specs below by index alone, so one missing row would shift the
    // others onto the wrong statistic. In that case nothing is updated, the cost and level labels
    // included.
    if (rows.size() != kinds.size() || rows.empty()) {
        return;
    }
    const Area area = FindArea(areaKind, shaftNumber);
    if (area.shaft == nullptr && area.elevator == nullptr && area.warehouse == nullptr) {
        return;
    }
    const int32_t amount = UpgradeAmount();
    const double cost = UpgradeCost();
    if (cost != shownCost_) {
        shownCost_ = cost;
        if (CurrencyLabel* label = costLabel.Get()) {
            label->SetAmount(cost);
        }
    }
    const bool atMax = IsAtMaxLevel();
    // The MAX choice reports at least 1 even when no level is left, so the maximum is handled here
    // and shown as 0.
    const int32_t shown = atMax ? 0 : amount;
    if (shown != shownAmount_) {
        shownAmount_ = shown;
        if (engine::Text* text = levelUpText.Get()) {
            text->SetText(fmt::format("Level up x{0}", shown));
        }
    }
    // What each row shows: a real statistic or a count, icon, "/s", plus sign, the highlight rule
    // (0 the total: any later row highlighted; 1 never; 2 an effect bonus above 1).
    struct Spec {
        // A row uses either real or count. With both null the entry is filler and the loop skips
        // it.
        const LevelStat<double>* real = nullptr;
        const LevelStat<int32_t>* count = nullptr;
        bool icon = false;
        bool perSecond = false;
        bool plus = true;
        int rule = 2;
    };
    // The order of the entries has to follow AreaKindTables::UpgradeStats for the area, and a
    // table of more than five kinds would need a larger array, since the loop indexes specs by
    // row.
    std::array<Spec, 5> specs{};
    if (area.shaft != nullptr) {
        const CorridorModel& m = *area.shaft;
        specs = {Spec{&m.ProductionStat(), nullptr, true, true, true, 0},
                 Spec{nullptr, &m.WorkerCountStat(), false, false, true, 1},
                 Spec{&m.WalkingSpeedStat(), nullptr, false, false, true, 2},
                 Spec{&m.MiningSpeedStat(), nullptr, true, true, true, 2},
                 Spec{&m.LoadStat(), nullptr, true, false, true, 2}};
    } else if (area.elevator != nullptr) {
        const ElevatorModel& m = *area.elevator;
        // The elevator has four statistics; the empty fifth entry just fills the array.
        specs = {Spec{&m.TransportStat(), nullptr, true, true, true, 0},
                 Spec{&m.LoadStat(), nullptr, true, false, true, 2},
                 Spec{&m.SpeedStat(), nullptr, false, false, true, 2},
                 Spec{&m.LoadingSpeedStat(), nullptr, true, true, true, 2}, Spec{}};
    } else {
        const WarehouseModel& m = *area.warehouse;
        specs = {Spec{&m.TransportStat(), nullptr, true, true, false, 0},
                 Spec{nullptr, &m.TransporterCountStat(), false, false, true, 1},
                 Spec{&m.LoadStat(), nullptr, true, false, true, 2},
                 Spec{&m.LoadingSpeedStat(), nullptr, true, true, true, 2},
                 Spec{&m.WalkingSpeedStat(), nullptr, false, false, true, 2}};
    }
    bool anyHighlighted = false;
    // Goes from the last row to the first, because the total in row 0 is highlighted if a row
    // after it was. The test comes before the decrement, so with five rows i runs 4, 3, 2, 1, 0
    // and the unsigned index isn't used after wrapping.
    for (size_t i = rows.size(); i-- > 0;) {
        UpgradeStatRow* row = rows[i].Get();
        const Spec& spec = specs[i];
        if (row == nullptr || (spec.real == nullptr && spec.count == nullptr)) {
            continue;
        }
        double now = 0.0;
        double after = 0.0;
        double bonus = 0.0;
        if (spec.real != nullptr) {
            now = spec.real->Value();
            after = spec.real->ValueAfterLevels(shown);
            bonus = spec.real->EffectBonus();
        } else {
            now = spec.count->Value();
            after = spec.count->ValueAfterLevels(shown);
        }
        bool highlighted = false;
        if (spec.rule == 0) {
            highlighted = anyHighlighted;
        } else if (spec.rule == 2) {
            // The bonus is a factor, so 1.0 means no effect: 1.5 highlights the row, 1.0 doesn't.
            // Counts have no bonus and use rule 1.
            highlighted = bonus - 1.0 > 0.0;
        }
        anyHighlighted = anyHighlighted || highlighted;
        // The row is given the gain, not the new value: 12 now and 15 after the purchase gives 3.
        row->Show(now, after - now, spec.count != nullptr, spec.icon, spec.perSecond, spec.plus, !atMax,
                  atMax, highlighted);
    }
}

// ---- Buying ----

void DialogUpgrade::SelectAmount(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(amountButtons.size())) {
        return;
    }
    if (engine::Image* highlight = amountHighlight.Get()) {
        engine::Transform& transform = highlight->GetTransform();
        if (selectorOrigin == engine::Vector3{}) {
            selectorOrigin = transform.LocalPosition();
        }
        transform.SetLocalPosition({selectorOrigin.x + kAmountPitch * static_cast<float>(index),
                                    selectorOrigin.y, selectorOrigin.z});
    }
    // Relies on the enum following the button order: 0 to 2 pick from kAmounts, and the last
    // button has to be Max.
    amountChoice = static_cast<UpgradeAmountChoice>(index);
    RefreshAll();
}

void DialogUpgrade::BuyUpgrade() {
    // Taken before any cash is spent. With MAX the amount depends on the cash held, so reading it
    // after the payment could give fewer levels than were paid for.
    const int32_t amount = UpgradeAmount();
    if (tutorialActive) {
        MineHooks::CompleteStep(kFirstUpgradeStep);
        // The tutorial moves on to the close button as soon as the upgrade is tapped; Close then
        // completes that step.
        if (DialogFrame* frame = GetFrame(); frame != nullptr && frame->closeButton.Get() != nullptr) {
            MineHooks::ShowStep(kCloseStep, &frame->closeButton.Get()->GetGameObject(), true, 0.6f, false,
                                1.0f);
        }
    }
    MineController* controller = MineController::Instance();
    // A shaft gone (or never there) must not be charged for.
    const double cost = UpgradeCost();
    // A negative cost means the levels pass the maximum: nothing to sell.
    if (!IsAreaMissing() && !IsAtMaxLevel() && cost >= 0.0 && SpendCurrentCash(cost)) {
        // Reached only after the payment went through. SpendCurrentCash stands last in the
        // condition because it changes the cash, so the other tests must have passed before it is
        // called.
        MineHooks::PlayEffect(kLevelUpSound);
        if (controller != nullptr) {
            if (areaKind == AreaKind::MineShaft) {
                MineShaftColumn* column = controller->shaftColumn.Get();
                // No lower bound is needed here: IsAreaMissing has already ruled out a shaft
                // number below 1, for which FindArea finds no model.
                if (column != nullptr && static_cast<size_t>(shaftNumber) <= column->shafts.size()) {
                    if (CorridorController* shaft =
                            column->shafts[static_cast<size_t>(shaftNumber - 1)].Get()) {
                        shaft->BuyLevels(amount);
                    }
                }
            } else if (areaKind == AreaKind::Elevator && controller->elevator.Get() != nullptr) {
                controller->elevator.Get()->BuyLevels(amount);
            } else if (areaKind == AreaKind::Warehouse && controller->warehouse.Get() != nullptr) {
                controller->warehouse.Get()->BuyLevels(amount);
            }
        }
        // The new level can move the title, milestone, price and maximum state, so everything is
        // refreshed, not just the rows.
        RefreshAll();
    }
    const MineSavegame* mine = DataManager::Instance().CurrentMine();
    // Checked after each tap, whether or not it bought anything, and for the elevator and
    // warehouse levels alone. Level 0 is left out because 0 % kRateLevelStep is 0 and would count
    // as a multiple.
    if (controller != nullptr && mine != nullptr &&
        ((mine->ElevatorLevel > 0 && mine->ElevatorLevel % kRateLevelStep == 0) ||
         (mine->GroundLevel > 0 && mine->GroundLevel % kRateLevelStep == 0))) {
        controller->ShowRateButtonIfDue();
    }
}

}  // namespace deadrock
