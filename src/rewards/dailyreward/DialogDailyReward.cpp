/*
 * Fills the day cells from the daily reward rows of DataManager and pays the row that the
 * savegame's numberDailyReward points to. Two savegame fields drive it: that index, which counts
 * from 0 and wraps round, and lastDailyReward, the tick time of the last claim. FillDays writes
 * the fixed contents once, RefreshDays repaints the claimed and due marks in Start and Show, and
 * Update keeps the claim button in step with IsDailyRewardDue. A claim closes the dialog, moves
 * both fields on and then pays, so the next Show paints the new position.
 */
#include "rewards/dailyreward/DialogDailyReward.h"

#include <algorithm>
#include <string>

#include "core/controller/GameController.h"
#include "core/data/DataManager.h"
#include "core/data/format/BigNumberFormatter.h"
#include "engine/io/Log.h"
#include "engine/scene/Transform.h"
#include "engine/time/Clock.h"
#include "engine/ui/RectTransform.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/DialogTemplates.h"
#include "ui/widgets/GameButton.h"

namespace deadrock {

namespace {

// The claim button at (540, 1330) of the screen; the cells in two rows above it.
constexpr engine::Vec2 kClaimAt{0.0f, -370.0f};
constexpr engine::Vec2 kCellSize{200.0f, 250.0f};
// One centre per cell, so the table's length is tied to kCells; columns are 220 apart, which
// leaves 20 between cells 200 wide, and rows 290 apart leave 40 between cells 250 high.
constexpr engine::Vec2 kCellAt[DialogDailyReward::kCells] = {
    {-330.0f, 200.0f}, {-110.0f, 200.0f}, {110.0f, 200.0f}, {330.0f, 200.0f},
    {-220.0f, -90.0f}, {0.0f, -90.0f},    {220.0f, -90.0f},
};
constexpr const char* kGemArt = "Images/UI/Reward/Daily Reward_solo";
constexpr const char* kWeekendGemArt = "Images/UI/Reward/Daily Reward12";

void SetIconScale(DailyRewardDayItem& cell, float scale) {
    if (engine::Image* icon = cell.icon.Get()) {
        icon->GetTransform().SetLocalScale({scale, scale, 1.0f});
    }
}

void SetAmount(DailyRewardDayItem& cell, const std::string& text) {
    if (engine::Text* amount = cell.amountLabel.Get()) {
        amount->SetText(text);
    }
}

}  // namespace

void DialogDailyReward::Awake() {
    DialogBase::Awake();
    // The button actions hold a handle instead of this, so a click that arrives after the dialog
    // is gone finds null and does nothing.
    engine::Handle<DialogDailyReward> self(this);
    if (GameButton* claim = claimButton.Get()) {
        claim->clickAction = [self] {
            if (DialogDailyReward* dialog = self.Get()) {
                dialog->ClaimDailyReward();
            }
        };
    }
    if (GameButton* back = dayBackButton.Get()) {
        back->clickAction = [self] {
            if (DialogDailyReward* dialog = self.Get()) {
                dialog->MoveClaimBackOneDay();
            }
        };
    }
}

void DialogDailyReward::Start() {
    DialogBase::Start();
    if (DialogFrame* frame = GetFrame()) {
        frame->SetTitle(std::string(kTitle));
    }
    FillDays();
    RefreshDays();
}

void DialogDailyReward::Show() {
    DialogBase::Show();
    FillDays();
    RefreshDays();
    if (GameButton* claim = claimButton.Get()) {
        claim->SetEnabled(IsDailyRewardDue());
    }
}

void DialogDailyReward::Update() {
    DialogBase::Update();
    if (GameButton* claim = claimButton.Get()) {
        const bool due = IsDailyRewardDue();
        // Due can change while the dialog stays open, for instance at midnight; the comparison
        // keeps SetEnabled from being called on frames where nothing changed.
        if (claim->interactable != due) {
            claim->SetEnabled(due);
        }
    }
}

void DialogDailyReward::FillDays() {
    if (filled_) {
        return;
    }
    // Set before the loop, so a day skipped for want of a row or a cell is not tried again by
    // later calls.
    filled_ = true;
    const DataManager& hub = DataManager::Instance();
    // The shorter of the two lists sets the limit: with 7 cells and 5 rewards only days 1 to 5 are
    // filled, and cells 6 and 7 keep the look Build gave them.
    const int count = std::min(static_cast<int>(dayItems.size()), hub.DailyRewardCount());
    for (int i = 0; i < count; ++i) {
        const ItemsEntity::Param* row = hub.FindDailyRewardItem(i);
        DailyRewardDayItem* cell = dayItems[static_cast<size_t>(i)].Get();
        if (row == nullptr || cell == nullptr) {
            continue;
        }
        // Counting from 0, index 6 is the seventh day, and in a longer list 13 would be the next;
        // Build uses the same rule for its frames.
        cell->isWeekend = i % 7 == 6;
        switch (row->type) {
            case ItemsEntity::kGems:
                SetAmount(*cell, "+" + BigNumberFormatter::FormatNumber(row->cashGainAmount));
                SetIconScale(*cell, 1.0f);
                break;
            case ItemsEntity::kIncomeBoost:
                SetIconScale(*cell, 0.5f);
                cell->SetBoost(static_cast<int>(row->incomeIncreaseFactor), row->activateTime);
                break;
            case ItemsEntity::kInstantCash:
            case ItemsEntity::kFixedCash:
                SetAmount(*cell, CurrentCashIcon());
                break;
            case ItemsEntity::kSkillPoints:
                SetAmount(*cell, SkillPointIcon(static_cast<Continent>(row->skillID)) + "+" +
                                     BigNumberFormatter::FormatNumber(static_cast<double>(row->skillPoint)));
                break;
            case ItemsEntity::kChests:
                SetAmount(*cell, "+" + BigNumberFormatter::FormatNumber(row->numberOfChest));
                if (engine::Image* icon = cell->icon.Get()) {
                    // Chest types count from 0 and the pictures from 1, so type 0 shows chest1.
                    icon->SetSprite("Images/UI/Icons/chest" + std::to_string(row->typeOfChest + 1));
                }
                break;
            default:
                break;
        }
        if (engine::Text* day = cell->dayLabel.Get()) {
            day->SetText("Day " + std::to_string(i + 1));
        }
    }
}

void DialogDailyReward::RefreshDays() {
    // Days below the index are claimed, the one at it is due, the rest are open: with next at 3,
    // cells 0 to 2 are ticked and cell 3 gets the active frame. Once the index wraps to 0 no cell
    // is ticked. The active frame marks the next day in line even when today's claim has been
    // used.
    const int32_t next = DataManager::Instance().savegame.numberDailyReward;
    for (size_t i = 0; i < dayItems.size(); ++i) {
        if (DailyRewardDayItem* cell = dayItems[i].Get()) {
            cell->SetClaimed(static_cast<int32_t>(i) < next);
            cell->SetDue(static_cast<int32_t>(i) == next);
        }
    }
}

void DialogDailyReward::ClaimDailyReward() {
    // The button may be a frame behind the day: the claim checks again.
    if (!IsDailyRewardDue()) {
        return;
    }
    DataManager& hub = DataManager::Instance();
    const int32_t count = hub.DailyRewardCount();
    SavegameData& save = hub.savegame;
    // Brings a saved index that no longer fits the reward list back into it: 9 with 7 rewards
    // becomes 6, the last day.
    const int32_t index = std::clamp(save.numberDailyReward, 0, count - 1);
    const ItemsEntity::Param* row = hub.FindDailyRewardItem(index);
    DialogBase::Close();
    // The cycle moves on before the row is looked at, so a day with no row or an unhandled type is
    // used up without pay instead of blocking the cycle. After index 6 of 7 rewards, (6 + 1) % 7 =
    // 0 starts again.
    save.numberDailyReward = (index + 1) % count;
    save.lastDailyReward = engine::Clock::Current().NowTicks();
    if (row == nullptr) {
        engine::LogWarning("daily reward {} has no item row", index);
        return;
    }
    switch (row->type) {
        case ItemsEntity::kGems:
            AddSuperCash(row->cashGainAmount);
            ShowItemReceivePopup("You Receive", *row);
            break;
        case ItemsEntity::kIncomeBoost:
        case ItemsEntity::kInstantCash:
        case ItemsEntity::kFixedCash:
            // Into the inventory, as the item would be bought or found.
            AddItem(row->id, true, 1);
            break;
        case ItemsEntity::kSkillPoints:
            AddSkillPoints(static_cast<int32_t>(row->skillPoint), static_cast<Continent>(row->skillID), true);
            break;
        case ItemsEntity::kChests:
            AddChests(static_cast<ChestType>(row->typeOfChest), row->numberOfChest, true);
            break;
        default:
            break;
    }
}

void DialogDailyReward::MoveClaimBackOneDay() {
#ifndef NDEBUG
    // Makes the last claim look one day older, so the next due check can allow another claim; in
    // builds with NDEBUG the method is empty.
    DataManager::Instance().savegame.lastDailyReward -= engine::kTicksPerDay;
#endif
}

// Builds the cells as children of the dialog content and links them through handles. Awake reads
// claimButton and dayBackButton, so both must be set before it runs.
void DialogDailyReward::Build(engine::GameObject& root) {
    DialogTemplates::Frame frame = DialogTemplates::BuildFrame(root);
    engine::GameObject& content = *frame.content;
    auto& dialog = root.AddComponent<DialogDailyReward>();
    for (int i = 0; i < kCells; ++i) {
        const bool weekend = i % 7 == 6;
        engine::Image& cellFrame = DialogTemplates::AddImage(
            content, "Day" + std::to_string(i + 1),
            weekend ? DailyRewardDayItem::kFrameWeekend : DailyRewardDayItem::kFrame, kCellAt[i], kCellSize);
        engine::GameObject& cellObject = cellFrame.GetGameObject();
        engine::Text& day =
            DialogTemplates::AddText(cellObject, "Day", {0.0f, 95.0f}, {190.0f, 50.0f}, 36.0f);
        day.bold = true;
        engine::Image& icon = DialogTemplates::AddImage(
            cellObject, "Icon", weekend ? kWeekendGemArt : kGemArt, {0.0f, 0.0f}, {140.0f, 120.0f});
        icon.preserveAspect = true;
        engine::Text& amount =
            DialogTemplates::AddText(cellObject, "Amount", {0.0f, -88.0f}, {190.0f, 56.0f}, 40.0f);
        amount.color = DialogTemplates::kInk;
        engine::RectTransform& overlayRect =
            DialogTemplates::AddRect(cellObject, "Claimed", {0.0f, 0.0f}, kCellSize);
        auto& overlay = overlayRect.GetGameObject().AddComponent<engine::Image>();
        overlay.color = {0.17f, 0.11f, 0.08f, 0.45f};
        // Without this the shading image, which covers the whole cell, would take part in pointer
        // raycasts.
        overlay.raycastTarget = false;
        engine::Image& mark = DialogTemplates::AddImage(cellObject, "Tick", DailyRewardDayItem::kClaimedArt,
                                                        {0.0f, 0.0f}, {120.0f, 120.0f});
        auto& cell = cellObject.AddComponent<DailyRewardDayItem>();
        cell.frameImage = cellFrame;
        cell.claimedOverlay = overlay;
        cell.amountLabel = amount;
        cell.dayLabel = day;
        cell.icon = icon;
        cell.claimedMark = mark;
        cell.isWeekend = weekend;
        overlayRect.GetGameObject().SetActive(false);
        mark.GetGameObject().SetActive(false);
        dialog.dayItems.emplace_back(cell);
    }
    dialog.claimButton = DialogTemplates::AddButton(content, "Claim", DialogTemplates::kGreenButtonSprite,
                                                    "Claim", kClaimAt, {360.0f, 130.0f});
#ifndef NDEBUG
    dialog.dayBackButton = DialogTemplates::AddButton(content, "DayBack", "Images/UI/Common/button_grey",
                                                      "-1 day", {330.0f, -370.0f}, {200.0f, 100.0f});
#endif
}

}  // namespace deadrock
