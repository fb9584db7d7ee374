// The video-boost dialog: a finished video adds one video's worth to the current mine, the bars follow
// the stored time and return to the one-video mark when the boost ran out.
#include "rewards/boosts/Dialogx2AdBoost.h"

#include <gtest/gtest.h>

#include "rewards/RewardsFixture.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/widgets/GameButton.h"

namespace deadrock {
namespace {

// Plays the dialog through its real path: a click on watchButton starts a video on the scripted
// device, Deliver hands over the result, and the following frames pay the boost and redraw the
// bars. SetUp makes mine 0 current, then shows the dialog, so a test starts with it open.
class Dialogx2AdBoostTest : public rewardstest::RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        if (Save().mines.empty()) {
            Save().mines.emplace_back();
        }
        Save().currentMine = 0;
        dialog = dynamic_cast<Dialogx2AdBoost*>(dialogs->GetDialogx2AdBoost());
        // A failed ASSERT in SetUp makes gtest skip the test body, so the tests can use dialog
        // without a null check.
        ASSERT_NE(dialog, nullptr);
        dialog->Show();
        Frames(2);
    }
    Dialogx2AdBoost* dialog = nullptr;
};

TEST_F(Dialogx2AdBoostTest, AFinishedVideoBoostsTheCurrentMineAndTheBarsFollow) {
    EXPECT_EQ(dialog->GetFrame()->titleText->GetText(), "x2 Ad Boost");
    EXPECT_NEAR(dialog->currentBar->fillAmount, 0.0f, 1e-6f);
    // The full bar is eight videos long: 14'399.9991808 x 8 = 115'199.9934464, so one video fills
    // 0.125.
    EXPECT_NEAR(dialog->nextBar->fillAmount, 14'399.9991808f / 115'199.9934464f, 1e-4f);

    device.nextResult = engine::VideoResult::Skipped;
    dialog->watchButton->OnClick();
    device.Deliver();
    Frames(2);
    EXPECT_EQ(Mine().MineBoostx2EndTime, 0) << "no boost for a skipped video";

    device.nextResult = engine::VideoResult::Finished;
    dialog->watchButton->OnClick();
    device.Deliver();
    Frames(2);
    // The boost is stored in whole seconds, 14'399 rather than 14'399.9991808. The exact
    // comparison also relies on frames leaving the test clock where it is.
    EXPECT_EQ(Mine().MineBoostx2EndTime, Now() + 14'399 * engine::kTicksPerSecond);
    EXPECT_DOUBLE_EQ(boosts->IncomeMultiplier(), 2.0);
    EXPECT_NEAR(dialog->currentBar->fillAmount, 14'399.0f / 115'199.9934464f, 1e-4f);
    EXPECT_NEAR(dialog->nextBar->fillAmount, (14'399.0f + 14'399.9991808f) / 115'199.9934464f, 1e-4f);
    EXPECT_TRUE(dialog->remainingLabel->GetGameObject().ActiveSelf());

    // One second more than was stored, so the boost is over and its end time goes back to 0.
    clock.AdvanceSeconds(14'400.0);
    Frames(2);
    EXPECT_EQ(Mine().MineBoostx2EndTime, 0);
    EXPECT_NEAR(dialog->currentBar->fillAmount, 0.0f, 1e-6f);
    EXPECT_DOUBLE_EQ(boosts->IncomeMultiplier(), 1.0);
}

}  // namespace
}  // namespace deadrock
