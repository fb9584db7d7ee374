// The idle-cash dialog: what it shows, and that every showing pays exactly once whichever way it closes,
// a video running or not.
#include "rewards/idlecash/DialogIdleCash.h"

#include <gtest/gtest.h>

#include "core/data/format/BigNumberFormatter.h"
#include "engine/ui/RectTransform.h"
#include "rewards/RewardsFixture.h"
#include "rewards/video/AdVideoButton.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/widgets/GameButton.h"

namespace deadrock {
namespace {

using engine::VideoResult;

// Offers idle cash with a callback that counts payments, ends the showing in different ways and
// compares the balance before and after. A plain close pays cash plus bonus at once; a video
// started first holds the payment back until its result is in, then pays double or the plain
// amount. The dialog is reused between cases, so a showing must be settled before the next Offer.
// Balance and paidCalls are checked together, since either could be right alone.
class DialogIdleCashTest : public rewardstest::RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        if (Save().mines.empty()) {
            Save().mines.emplace_back();
        }
        Save().currentMine = 0;
        Save().lastDailyReward = Now();  // the daily reward is not due
        dialog = dynamic_cast<DialogIdleCash*>(dialogs->GetDialogIdleCash());
        ASSERT_NE(dialog, nullptr);
    }
    // Read for the current mine's continent, so a payment credited to another continent would show
    // up as no change.
    double Cash() { return DataManager::Instance().GetCash(CurrentContinent()); }
    static Continent CurrentContinent() { return GameBehaviour::CurrentContinentOfSave(); }
    // Opens a new showing, which owes one payment of its own. paidCalls keeps counting across
    // showings, so loops reset it before each offer.
    void Offer(int64_t seconds, double cash, double bonus) {
        dialog->ShowIdleCash(seconds, cash, bonus, [this] { ++paidCalls; });
        Frames(2);
    }
    DialogIdleCash* dialog = nullptr;
    int paidCalls = 0;
};

TEST_F(DialogIdleCashTest, ShowsTheTimeTheTotalAndTheBonus) {
    // 30 days x 86'400 seconds = 2'592'000, the length at which the label adds (MAX).
    Offer(2'592'000, 2'592'000.0, 0.0);
    EXPECT_EQ(dialog->timeLabel->GetText(), "30d (MAX)");
    EXPECT_EQ(dialog->totalCashLabel->GetText(), BigNumberFormatter::FormatNumber(2'592'000.0));
    EXPECT_FALSE(dialog->bonusLabel->GetGameObject().ActiveSelf()) << "no bonus, no bonus label";
    EXPECT_EQ(dialog->background->SpritePath(), DialogIdleCash::kBackgroundArt);
    EXPECT_FALSE(dialog->chestLabel->GetGameObject().ActiveSelf()) << "no chest rules, no chest line";
    EXPECT_EQ(dialog->videoButton->GetLabel(), "Collect x2");
    EXPECT_EQ(dialog->GetFrame()->titleText->GetText(), "Idle Cash Gain");
    dialog->Close();

    // The total label holds cash and bonus together, 100 + 50 = 150. With a bonus the group also
    // moves to the x of boostedAnchor to make room beside it.
    Offer(3600, 100.0, 50.0);
    EXPECT_EQ(dialog->timeLabel->GetText(), "1h");
    EXPECT_EQ(dialog->totalCashLabel->GetText(), BigNumberFormatter::FormatNumber(150.0));
    EXPECT_TRUE(dialog->bonusLabel->GetGameObject().ActiveSelf());
    EXPECT_EQ(dialog->background->SpritePath(), DialogIdleCash::kBoostedArt);
    EXPECT_FLOAT_EQ(dialog->totalGroup->GetComponent<engine::RectTransform>()->anchoredPosition.x,
                    dialog->boostedAnchor->GetComponent<engine::RectTransform>()->anchoredPosition.x);
}

TEST_F(DialogIdleCashTest, EveryWayOfClosingPaysThePlainAmountOnce) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; dialog and
        // controller come in as arguments.
        void (*close)(DialogIdleCash&, DialogController&);
    };
    const Case cases[] = {
        {"collect button", [](DialogIdleCash& d, DialogController&) { d.collectButton->OnClick(); }},
        {"frame close button",
         [](DialogIdleCash& d, DialogController&) { d.GetFrame()->closeButton->onClick.Invoke(); }},
        {"dimmed background",
         [](DialogIdleCash& d, DialogController&) { d.GetFrame()->background->onClick.Invoke(); }},
        {"every dialog closed (return from the background)",
         [](DialogIdleCash&, DialogController& c) { c.CloseAllDialogs(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        paidCalls = 0;
        const double before = Cash();
        Offer(60, 120.0, 30.0);
        c.close(*dialog, *dialogs);
        Frames(1);
        EXPECT_DOUBLE_EQ(Cash() - before, 150.0);
        EXPECT_EQ(paidCalls, 1);
        // Both ways of closing are repeated on the settled showing, and the balance must stay at
        // 120 + 30 = 150 above the start.
        dialog->Close();
        dialogs->CloseAllDialogs();
        EXPECT_DOUBLE_EQ(Cash() - before, 150.0) << "closing again pays nothing";
    }
}

TEST_F(DialogIdleCashTest, AVideoPaysMultipliedAndACloseDuringItWaitsForItsResult) {
    struct Case {
        const char* name;
        bool closeDuringVideo;
        VideoResult result;
        double paid;
    };
    // Only a finished video doubles the 100. A skipped or failed one must still pay the plain
    // amount if the dialog was closed meanwhile, or the player would lose the idle cash.
    const Case cases[] = {
        {"finished video", false, VideoResult::Finished, 200.0},
        {"closed during a finished video", true, VideoResult::Finished, 200.0},
        {"closed during a skipped video", true, VideoResult::Skipped, 100.0},
        {"closed during a failed video", true, VideoResult::Failed, 100.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        paidCalls = 0;
        const double before = Cash();
        Offer(60, 100.0, 0.0);
        device.nextResult = c.result;
        dialog->videoButton->OnClick();
        // Without a video under way the close below would pay at once, and the case would test
        // something else.
        ASSERT_TRUE(dialog->videoAd->IsWaitingForVideo());
        if (c.closeDuringVideo) {
            dialogs->CloseAllDialogs();
            EXPECT_DOUBLE_EQ(Cash(), before) << "the close waits for the video";
        }
        device.Deliver();
        // Delivery alone pays nothing: the gateway passes the result on in its next frame.
        Frames(2);
        EXPECT_DOUBLE_EQ(Cash() - before, c.paid);
        EXPECT_EQ(paidCalls, 1);
        EXPECT_FALSE(dialog->Visible());
    }
}

TEST_F(DialogIdleCashTest, ALateVideoDoesNotPayAgain) {
    const double before = Cash();
    Offer(60, 100.0, 0.0);
    // nextResult is left as the fixture sets it; the expected 200, twice the 100 offered, relies
    // on that being a finished video.
    dialog->videoButton->OnClick();
    device.Deliver();
    Frames(2);
    // A stale click on the (closed) dialog's video reward pays nothing more.
    dialog->CollectWithVideo();
    dialog->Close();
    EXPECT_DOUBLE_EQ(Cash() - before, 200.0);
}

}  // namespace
}  // namespace deadrock
