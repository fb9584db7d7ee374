/*
 * Drives the expedition dialogs through the shared fixture, by taps at layout positions and by
 * direct button clicks, and checks what is shown together with the manager's state and the save.
 * The save gets two fixed offers before the world exists, so texts, slot counts and durations are
 * known. Time has two sources: Frames runs animations and per-frame updates, while the clock moves
 * only when a test moves it. A test therefore sets the clock first and then runs frames to let the
 * dialogs catch up.
 */
#include "ProgressionFixture.h"
#include "core/data/assets/SpriteTags.h"
#include "core/data/format/BigNumberFormatter.h"
#include "progression/expedition/DialogExpedition.h"
#include "progression/expedition/DialogExpeditionBoost.h"
#include "progression/expedition/DialogExpeditionDetail.h"
#include "ui/dialogs/DialogConfirmPurchase.h"

namespace deadrock::progressiontest {
namespace {

constexpr int64_t kSecond = engine::kTicksPerSecond;
// Positions in pixels of the fixture's 1080 x 1920 screen, so this is its centre. The taps depend
// on the layout keeping the controls there.
constexpr engine::Vec2 kChoose{540.0f, 960.0f};
// One point serves two buttons: the speed-up while the expedition runs and the claim once it has
// finished.
constexpr engine::Vec2 kCurrentCardButton{540.0f, 1320.0f};

// The offer cards are 280 apart: offer 0 is started at (860, 470), offer 1 at (860, 750).
engine::Vec2 OfferStart(int i) {
    return {860.0f, 470.0f + 280.0f * static_cast<float>(i)};
}

class ExpeditionDialogsTest : public ProgressionFixture {
protected:
    void PrepareSave(SavegameData& save) override {
        OwnMines(save, 2);
        save.isHaveExpedition = true;
        ExpeditionSavegame a;
        a.Rarity = 1;
        a.Duration = 6 * 3600;
        // Id 1 is the gem slot; the claim at the end of the first test adds one of item 7.
        a.ItemID = {1, 7, 9};
        ExpeditionSavegame b;
        b.Rarity = 0;
        b.Duration = 1800;
        b.ItemID = {2, 5};
        save.listchoosenExpendation = std::vector<ExpeditionSavegame>{a, b};
    }
    DialogExpedition& Expedition() {
        return *dynamic_cast<DialogExpedition*>(registry->GetDialogExpedition());
    }
    // Returns a pointer, unlike Expedition(): it is null when the lookup gives null or a dialog of
    // another type, so check it before use.
    DialogExpeditionDetail* Offers() {
        return dynamic_cast<DialogExpeditionDetail*>(registry->Existing(DialogSlot::ExpeditionDetail));
    }
};

TEST_F(ExpeditionDialogsTest, ChoosingStartingSpeedingUpAndClaimingByTheLayout) {
    OpenMap();
    Map()->OpenExpeditions();
    Frames(15);
    DialogExpedition& dialog = Expedition();
    ASSERT_TRUE(dialog.Visible());
    EXPECT_TRUE(dialog.chooseArea->ActiveSelf());
    EXPECT_FALSE(dialog.currentCard->GetGameObject().ActiveSelf());

    Tap(kChoose.x, kChoose.y);
    Frames(15);
    DialogExpeditionDetail* offers = Offers();
    ASSERT_NE(offers, nullptr);
    ASSERT_TRUE(offers->Visible());
    // Fatal on purpose of the indexing below, which would run past a shorter list.
    ASSERT_EQ(offers->cards.size(), 2u);
    // The offer (1, 7, 9): the gem slot revealed with its "Up to", two covered slots.
    ExpeditionComponent& card = *offers->cards[0];
    ASSERT_EQ(card.slots.size(), 3u);
    const ExpeditionItemComponent& gem = *card.slots[0];
    EXPECT_TRUE(gem.content->ActiveSelf());
    EXPECT_FALSE(gem.cover->ActiveSelf());
    const double cashMax = ExpeditionManager::RowOf(1)->cashMax;
    EXPECT_EQ(gem.amountText->GetText(),
              "Up to " + BigNumberFormatter::FormatNumber(cashMax) + " " + SpriteTags::SuperCashTag());
    EXPECT_EQ(gem.slotIcon->SpritePath(), ExpeditionItemComponent::kGemPicture);
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_FALSE(card.slots[i]->content->ActiveSelf());
        EXPECT_TRUE(card.slots[i]->cover->ActiveSelf());
    }
    EXPECT_EQ(card.titleText->GetText(), "Rare Expedition");

    // No frame runs after this tap: the start, the closing of the offers and the swap to the
    // current card all happen within it.
    Tap(OfferStart(0).x, OfferStart(0).y);
    EXPECT_EQ(expeditions->State(), ExpeditionState::Running);
    EXPECT_FALSE(offers->Visible());
    EXPECT_TRUE(dialog.currentCard->GetGameObject().ActiveSelf());
    EXPECT_FALSE(dialog.chooseArea->ActiveSelf());
    EXPECT_TRUE(dialog.currentCard->speedUpButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(dialog.AnimationName(), "animation");

    // Four hours on the speed-up is ready; 15 minutes float up over the card.
    clock.AdvanceSeconds(4 * 3600 + 1);
    // 14401 s of the 21600 s have passed, so the expedition is still running when the speed-up is
    // tapped.
    Frames(2);
    Tap(kCurrentCardButton.x, kCurrentCardButton.y);
    Frames(15);
    auto* boost = dynamic_cast<DialogExpeditionBoost*>(registry->Existing(DialogSlot::ExpeditionBoost));
    ASSERT_NE(boost, nullptr);
    ASSERT_TRUE(boost->Visible());
    EXPECT_EQ(boost->minus15Button->GetLabel(), "-15m ");
    boost->minus15Button->OnClick();
    EXPECT_FALSE(boost->Visible());
    engine::Text& floating = *dialog.currentCard->speedUpText;
    EXPECT_TRUE(floating.GetGameObject().ActiveSelf());
    EXPECT_EQ(floating.GetText(), "-15m ");
    // 190 frames of 1/60 s are about 3.17 s. The clock stands still meanwhile, so the expedition
    // comes no nearer to its end.
    Frames(190);
    EXPECT_FALSE(floating.GetGameObject().ActiveSelf()) << "gone after 3 s";
    EXPECT_EQ(expeditions->State(), ExpeditionState::Running);
    // 14401 s and 6300 s on the clock plus 900 s from the speed-up make 21601 s, one second past
    // the duration.
    clock.AdvanceSeconds(2 * 3600 - 15 * 60);
    Frames(2);
    // 6 h less the 15 min are over: the card offers the claim.
    EXPECT_EQ(expeditions->State(), ExpeditionState::Finished);
    EXPECT_TRUE(dialog.currentCard->claimButton->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(dialog.currentCard->progressFill->fillAmount, 1.0f);
    const int32_t boostsBefore = Save().dicInvent[7];
    Tap(kCurrentCardButton.x, kCurrentCardButton.y);
    EXPECT_EQ(expeditions->State(), ExpeditionState::None);
    EXPECT_EQ(Save().dicInvent[7], boostsBefore + 1);
    EXPECT_TRUE(dialog.chooseArea->ActiveSelf());
}

// Confirming stamps expeditionTime with the current time, and that stamp hides the button until
// the next local midnight. The button is updated by a frame, so a frame follows each change before
// the check.
TEST_F(ExpeditionDialogsTest, TheRerollIsAskedAndThenGoneUntilMidnight) {
    OpenMap();
    registry->GetDialogExpeditionDetail()->Show();
    Frames(10);
    DialogExpeditionDetail& offers = *Offers();
    ASSERT_TRUE(offers.rerollButton->GetGameObject().ActiveSelf());
    offers.rerollButton->OnClick();
    DialogConfirmPurchase* confirm = registry->GetDialogConfirmPurchase();
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(confirm->Visible());
    confirm->Confirm();
    EXPECT_EQ(Save().expeditionTime, clock.NowTicks());
    Frames(1);
    EXPECT_FALSE(offers.rerollButton->GetGameObject().ActiveSelf());
    clock.SetNow(clock.NextLocalMidnight());
    Frames(1);
    EXPECT_TRUE(offers.rerollButton->GetGameObject().ActiveSelf());
}

TEST_F(ExpeditionDialogsTest, TheBoostDialogCountsDownAndSchedulesOneReminderPerCooldown) {
    OpenMap();
    // Starting also stamps expeditionBoostTime, so the cooldown begins with the expedition and the
    // dialog opens on its countdown.
    ASSERT_TRUE(expeditions->StartExpedition(0));
    auto* boost = dynamic_cast<DialogExpeditionBoost*>(registry->GetDialogExpeditionBoost());
    ASSERT_NE(boost, nullptr);
    boost->Show();
    clock.AdvanceSeconds(30.0);
    // 4 h less 30 s leaves 3 h 59 min 30 s. A dialog that scheduled on each frame would leave
    // thirty reminders here.
    Frames(30);
    EXPECT_FALSE(boost->minus15Button->GetGameObject().ActiveSelf());
    EXPECT_TRUE(boost->cooldownHolder->ActiveSelf());
    EXPECT_NE(boost->cooldownText->GetText().find("3h 59m"), std::string::npos)
        << boost->cooldownText->GetText();
    ASSERT_EQ(scheduler->scheduled.size(), 1u) << "once, not every frame";
    EXPECT_EQ(scheduler->scheduled[0].first, NotificationKind::ExpeditionBoostAvailable);
    EXPECT_EQ(scheduler->scheduled[0].second,
              Save().expeditionBoostTime + ExpeditionManager::kSpeedUpCooldownTicks);
    clock.AdvanceSeconds(4 * 3600 + 1);
    Frames(1);
    EXPECT_TRUE(boost->minus30Button->GetGameObject().ActiveSelf());
    EXPECT_FALSE(boost->cooldownHolder->ActiveSelf());
    boost->minus30Button->OnClick();
    // A speed-up moves StartTime back. The click comes 30 s + 4 h + 1 s after the start and stamps
    // expeditionBoostTime with that moment, so taking off 4 h 31 s gives the first start time, and
    // the long speed-up comes off that.
    EXPECT_EQ(Save().currentExpendation->StartTime, Save().expeditionBoostTime - 4 * 3600 * kSecond -
                                                        31 * kSecond -
                                                        DialogExpeditionBoost::kLongSpeedUpTicks);
    boost->Show();
    Frames(5);
    EXPECT_EQ(scheduler->scheduled.size(), 2u) << "a new cooldown, a new reminder";
}

}  // namespace
}  // namespace deadrock::progressiontest
