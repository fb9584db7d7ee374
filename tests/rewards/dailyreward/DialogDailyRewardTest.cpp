// The daily reward: the cells, one claim per local calendar day whatever the clock does, what each day
// pays, and the cycle's wrap.
#include "rewards/dailyreward/DialogDailyReward.h"

#include <gtest/gtest.h>

#include "rewards/RewardsFixture.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/widgets/GameButton.h"

namespace deadrock {
namespace {

// Drives the daily reward through its dialog and through GameBehaviour::IsDailyRewardDue. Two save
// fields carry the state: numberDailyReward, the position in the seven-day cycle, and
// lastDailyReward, the time of the last claim. A claim pays, advances the first, stamps the second
// and closes the dialog, so the tests show it again before they look at the next day. SetUp leaves
// the dialog open with the first reward due.
class DialogDailyRewardTest : public rewardstest::RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        if (Save().mines.empty()) {
            Save().mines.emplace_back();
        }
        dialog = dynamic_cast<DialogDailyReward*>(dialogs->GetDialogDailyReward());
        ASSERT_NE(dialog, nullptr);
        dialog->Show();
        Frames(2);
    }
    GameButton& Claim() { return *dialog->claimButton.Get(); }
    // at() throws on an index outside the cells, and a negative index becomes a huge size_t that
    // throws as well.
    DailyRewardDayItem& Cell(int i) { return *dialog->dayItems.at(static_cast<size_t>(i)).Get(); }
    DataManager& Hub() { return DataManager::Instance(); }

    DialogDailyReward* dialog = nullptr;
};

TEST_F(DialogDailyRewardTest, SevenCellsWithTheirDaysAndTheDueFrame) {
    ASSERT_EQ(dialog->dayItems.size(), 7u);
    EXPECT_EQ(dialog->GetFrame()->titleText->GetText(), "Daily Reward");
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Cell(i).dayLabel->GetText(), "Day " + std::to_string(i + 1));
        // Only the seventh cell is the weekend one, and it has its own frame picture even while it
        // isn't due.
        EXPECT_EQ(Cell(i).isWeekend, i == 6);
        EXPECT_FALSE(Cell(i).claimedMark->GetGameObject().ActiveSelf());
    }
    EXPECT_EQ(Cell(0).frameImage->SpritePath(), DailyRewardDayItem::kFrameActive);
    EXPECT_EQ(Cell(1).frameImage->SpritePath(), DailyRewardDayItem::kFrame);
    EXPECT_EQ(Cell(6).frameImage->SpritePath(), DailyRewardDayItem::kFrameWeekend);
    EXPECT_EQ(Cell(0).amountLabel->GetText(), "+20");
    EXPECT_EQ(Cell(1).amountLabel->GetText(), "2x");
    EXPECT_EQ(Cell(1).icon->SpritePath(), "Images/UI/Shop/Boost/x2_2");
}

TEST_F(DialogDailyRewardTest, EachDayPaysItsRewardOnceAndTheCycleWraps) {
    // The packaged cycle: 20 gems, an x2 boost item (id 2), a common chest, 50 gems, a skill point,
    // an x2 boost item (id 3), a rare chest.
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE(day);
        ASSERT_TRUE(Claim().interactable);
        const double gems = Hub().GetSuperCash();
        const int32_t points = Hub().GetSkillPoints(static_cast<Continent>(0));
        // A full copy, not a reference: the inventory and chest checks below need the counts from
        // before the claim.
        const SavegameData before = Save();
        Claim().OnClick();
        Frames(1);
        EXPECT_FALSE(dialog->Visible());
        // Day 6 gives (6 + 1) % 7 = 0, which starts the cycle again.
        EXPECT_EQ(Save().numberDailyReward, (day + 1) % 7);
        EXPECT_EQ(Save().lastDailyReward, Now());
        switch (day) {
            case 0:
                EXPECT_DOUBLE_EQ(Hub().GetSuperCash() - gems, 20.0);
                break;
            case 3:
                EXPECT_DOUBLE_EQ(Hub().GetSuperCash() - gems, 50.0);
                break;
            case 1:
                // The item may have no entry yet, in which case the reward must create it with a
                // count of 1.
                EXPECT_EQ(Save().dicInvent[2], before.dicInvent.contains(2) ? before.dicInvent.at(2) + 1 : 1);
                break;
            case 5:
                EXPECT_EQ(Save().dicInvent[3], before.dicInvent.contains(3) ? before.dicInvent.at(3) + 1 : 1);
                break;
            case 2:
                EXPECT_EQ(Save().dicChest[0], (before.dicChest.contains(0) ? before.dicChest.at(0) : 0) + 1);
                break;
            case 6:
                EXPECT_EQ(Save().dicChest[1], (before.dicChest.contains(1) ? before.dicChest.at(1) : 0) + 1);
                break;
            case 4:
                EXPECT_EQ(Hub().GetSkillPoints(static_cast<Continent>(0)), points + 1);
                break;
        }
        // Claimed today: a second claim pays nothing.
        dialog->Show();
        Frames(1);
        EXPECT_FALSE(Claim().interactable);
        const SavegameData after = Save();
        // Called directly, past the disabled button, because the method itself has to refuse.
        // Comparing the whole save also catches a changed stamp or cycle position, not just a
        // second payment.
        dialog->ClaimDailyReward();
        EXPECT_EQ(Save(), after);
        dialog->Close();
        // A full day lands on the next date at the same time of day, so the next pass finds its
        // reward due.
        clock.AdvanceSeconds(86'400.0);
        dialog->Show();
        Frames(1);
    }
    // Wrapped: every cell unclaimed, the first due.
    for (int i = 0; i < 7; ++i) {
        EXPECT_FALSE(Cell(i).claimedMark->GetGameObject().ActiveSelf());
    }
    EXPECT_EQ(Cell(0).frameImage->SpritePath(), DailyRewardDayItem::kFrameActive);
}

TEST_F(DialogDailyRewardTest, DueOnANewLocalDateNotAfter24HoursAndThroughClockChanges) {
    // The times are UTC while the rule uses local dates, so the expectations need a local midnight
    // that falls between 23:59 and 00:01 UTC.
    clock.SetNow(engine::TicksFromUtc(2030, 3, 10, 23, 50));
    dialog->ClaimDailyReward();
    EXPECT_EQ(Save().numberDailyReward, 1);
    clock.SetNow(engine::TicksFromUtc(2030, 3, 10, 23, 59));
    EXPECT_FALSE(GameBehaviour::IsDailyRewardDue());
    clock.SetNow(engine::TicksFromUtc(2030, 3, 11, 0, 1));
    EXPECT_TRUE(GameBehaviour::IsDailyRewardDue()) << "after midnight, 11 minutes later";

    // The clock set back ten days after a claim: not due, and the claim counts from now.
    dialog->ClaimDailyReward();
    clock.SetNow(engine::TicksFromUtc(2030, 3, 1, 12, 0));
    // The query also writes: on finding the last claim in the future it moves lastDailyReward to
    // the present. The check of the stamp below therefore has to follow this call. Without the
    // move, a player whose clock went from 11 March back to 1 March would be held to the later
    // date.
    EXPECT_FALSE(GameBehaviour::IsDailyRewardDue());
    EXPECT_EQ(Save().lastDailyReward, Now());
    // Twelve hours after the moved stamp but on a new date, so the reward is due again.
    clock.SetNow(engine::TicksFromUtc(2030, 3, 2, 0, 0));
    EXPECT_TRUE(GameBehaviour::IsDailyRewardDue());
}

}  // namespace
}  // namespace deadrock
