/*
 * Follows mine shafts from a saved game through buying, levelling, gem offers and the opening of a
 * new tier. Each test sets the saved levels, enters the mine and then acts through taps or direct
 * calls on a shaft or the column. The checks compare the scene objects with the model and the
 * savegame, since a change has to reach all three. Reveals take time, so many checks are placed
 * just before and just after the moment a shaft is expected to open.
 */
#include <gtest/gtest.h>

#include "economy/CorridorModel.h"
#include "engine/render/SpriteRenderer.h"
#include "mine/MineSceneFixture.h"
#include "mine/background/MineTierBackground.h"
#include "mine/background/ShaftBuildEffects.h"
#include "mine/background/TierMarker.h"
#include "mine/hooks/MileStoneBarrier.h"
#include "mine/shafts/AreaLevelButton.h"
#include "mine/shafts/NewShaftSign.h"
#include "ui/widgets/GameButton.h"

namespace deadrock::minetest {
namespace {

// ---- Restore ----

struct RestoreCase {
    const char* name;
    // One entry per shaft from the top, where 0 is a shaft not yet bought. The length matters too:
    // it tells whether the next tier has been reached.
    std::vector<int32_t> levels;
    int32_t mineUnlocked;
    size_t shafts;  // created
    int32_t open;   // open among them
    bool barrier;   // configured below the last open shaft
    std::vector<int32_t> savedAfter;
};

class RestoreFixture : public MineSceneFixture, public ::testing::WithParamInterface<RestoreCase> {
protected:
    void PrepareSave(SavegameData& save) override {
        const RestoreCase& c = GetParam();
        // The second mine is added only for cases that own one. The current mine stays the first,
        // so the same column is restored either way.
        if (c.mineUnlocked > 0) {
            MineSavegame second;
            second.MineIndex = 1;
            save.mines.push_back(second);
            save.mineUnlocked = c.mineUnlocked;
        }
        save.mines[0].CorridorLevel = c.levels;
        save.currentMine = 0;
    }
};

TEST_P(RestoreFixture, SavedMineUnfoldsAsLeft) {
    const RestoreCase& c = GetParam();
    // Forty frames, two thirds of a second, give the saved shafts time to appear before they are
    // counted.
    EnterMine(40);
    EXPECT_EQ(Column().shafts.size(), c.shafts);
    EXPECT_EQ(Column().CountOpenShafts(), c.open);
    EXPECT_EQ(Controller().barrier.Get()->IsConfigured(), c.barrier);
    EXPECT_EQ(Mine().CorridorLevel, c.savedAfter);
    // Open shafts are expected to be the first ones without gaps. Level button, model and save
    // must show the same level for each.
    for (int32_t n = 1; n <= c.open; ++n) {
        EXPECT_TRUE(Shaft(n).IsOpen()) << "shaft " << n;
        EXPECT_EQ(Shaft(n).levelButton.Get()->ShownLevel(), c.savedAfter[static_cast<size_t>(n - 1)]);
        EXPECT_EQ(Shaft(n).Model()->Level, c.savedAfter[static_cast<size_t>(n - 1)]);
    }
    // At most one closed shaft waits below the open ones, with its price sign up. The cases where
    // every created shaft is open have none to look at.
    if (c.shafts > static_cast<size_t>(c.open)) {
        EXPECT_FALSE(Shaft(static_cast<int>(c.shafts)).IsOpen());
        EXPECT_TRUE(Shaft(static_cast<int>(c.shafts)).cashSign.Get()->GetGameObject().ActiveSelf());
    }
    // The pit of the column moved one pitch per open shaft: its top edge (0.6 above its centre) is the
    // floor of the last open shaft, or the surface's pitch above shaft 1 when none is open.
    const float bottom = Column().shaftBottomSprite.Get()->GetTransform().LocalPosition().y;
    // With three open shafts the top edge is 2.41 - 9.9 = -7.49, so the sprite's centre is at
    // -8.09.
    EXPECT_NEAR(bottom + 0.6f, 2.41f - 3.3f * static_cast<float>(c.open), 1e-3f);
}

// "tierClosed" and "tierBroken" differ only in a sixth entry of 0. Without it the barrier stands
// below shaft 5; with it the barrier is gone and shaft 6 waits to be bought. In "negative" the 7
// behind the unbought first shaft stays in the save, but no second shaft is created for it.
INSTANTIATE_TEST_SUITE_P(
    Saves, RestoreFixture,
    ::testing::Values(RestoreCase{"new", {0}, 0, 1, 0, false, {0}},
                      RestoreCase{"three", {12, 7, 3, 0}, 0, 4, 3, false, {12, 7, 3, 0}},
                      RestoreCase{"tierClosed", {5, 4, 3, 2, 1}, 0, 5, 5, true, {5, 4, 3, 2, 1}},
                      RestoreCase{"tierBroken", {5, 4, 3, 2, 1, 0}, 0, 6, 5, false, {5, 4, 3, 2, 1, 0}},
                      // A second mine owned: the first shaft's second-area reveal does not run, the
                      // saved shafts still come.
                      RestoreCase{"secondMine", {5, 3, 2, 0}, 1, 4, 3, false, {5, 3, 2, 0}},
                      // Levels outside 1..max are kept within the table and written back.
                      RestoreCase{"clamped", {3, 5000, 0}, 0, 3, 2, false, {3, 800, 0}},
                      // A negative entry is a shaft not bought; it is written back as 0.
                      RestoreCase{"negative", {-4, 7}, 0, 1, 0, false, {0, 7}},
                      RestoreCase{"full", std::vector<int32_t>(30, 50), 0, 30, 30, false,
                                  std::vector<int32_t>(30, 50)}),
    [](const ::testing::TestParamInfo<RestoreCase>& info) { return std::string(info.param.name); });

// ---- Buying shafts ----

class NewMineFixture : public MineSceneFixture {};

TEST_F(NewMineFixture, NewMineShowsOneClosedShaftPricedAtItsFirstLevel) {
    EnterMine();
    ASSERT_EQ(Column().shafts.size(), 1u);
    CorridorController& shaft = Shaft(1);
    EXPECT_FALSE(shaft.IsOpen());
    // One pitch below the column's 2.41: 2.41 - 3.3 = -0.89.
    EXPECT_NEAR(shaft.GetTransform().LocalPosition().y, -0.89f, 1e-4f);
    EXPECT_EQ(Mine().CorridorLevel, std::vector<int32_t>{0});
    EXPECT_DOUBLE_EQ(shaft.cashSign.Get()->GetPrice(), shaft.Model()->UpgradeCostStat().Value());
    // No idle cash yet: no gem offer.
    EXPECT_FALSE(shaft.superCashSign.Get()->GetGameObject().ActiveSelf());
    EXPECT_NE(std::find(tutorial->shown.begin(), tutorial->shown.end(), 0), tutorial->shown.end());
    // A closed shaft counts in no production sum.
    EXPECT_EQ(Model().CorridorProductionSource().TotalRate(true), 0.0);
}

TEST_F(NewMineFixture, BuyingTheFirstShaftRevealsItAfterHalfASecondAndPaysOnce) {
    EnterMine();
    CorridorController& shaft = Shaft(1);
    const double price = shaft.cashSign.Get()->GetPrice();
    // Three prices' worth, so a second payment would be affordable and would show: one payment
    // leaves two prices, two would leave one.
    Save().firstAreaCoin = price * 3.0;
    TapObject(shaft.cashSign.Get()->GetGameObject(), 0.0f);
    // A second tap while the reveal runs pays nothing more.
    Frames(6);
    // Tries the direct call as well as the tap, because the purchase itself has to refuse a repeat
    // and not only the hidden sign.
    shaft.UnlockWithCash();
    TapObject(shaft.cashSign.Get()->GetGameObject(), 0.0f);
    EXPECT_DOUBLE_EQ(Save().firstAreaCoin, price * 2.0);
    EXPECT_EQ(CountEffects(CorridorController::kUnlockSound), 1u);
    EXPECT_FALSE(shaft.cashSign.Get()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(shaft.superCashSign.Get()->GetGameObject().ActiveSelf());
    // Only 0.1 s has passed, so the money is taken but the shaft is not open yet. The next half
    // second carries it past the reveal.
    EXPECT_FALSE(shaft.IsOpen());
    EXPECT_TRUE(Controller().buildEffects.Get()->shaftEffect.Get()->ActiveSelf());
    Seconds(0.5);
    EXPECT_TRUE(shaft.IsOpen());
    EXPECT_EQ(Mine().CorridorLevel.at(0), 1);
    EXPECT_EQ(shaft.Model()->Level, 1);
    EXPECT_TRUE(shaft.Model()->IsOpen);
    EXPECT_EQ(shaft.levelButton.Get()->ShownLevel(), 1);
    // Compares the whole list, so a second event of any kind would fail here too.
    EXPECT_EQ(analytics.events, std::vector<std::string>{"buy_new_shaft_tier_01"});
    Seconds(1.1);
    EXPECT_FALSE(Controller().buildEffects.Get()->shaftEffect.Get()->ActiveSelf());
    // The settings button comes with the first open shaft.
    EXPECT_TRUE(Controller().settingsButton.Get()->GetGameObject().ActiveSelf());
}

TEST_F(NewMineFixture, TooLittleCashLeavesTheShaftClosed) {
    Save().firstAreaCoin = 0.0;
    EnterMine();
    // Calls the purchase directly, so the refusal is tested in the shaft and does not depend on
    // the sign being tappable.
    Shaft(1).UnlockWithCash();
    Seconds(1.0);
    EXPECT_FALSE(Shaft(1).IsOpen());
    EXPECT_EQ(Mine().CorridorLevel.at(0), 0);
    EXPECT_EQ(CountEffects(CorridorController::kUnlockSound), 0u);
}

class RevealCancelFixture : public MineSceneFixture {
protected:
    // Two open shafts and a closed third, still inside the first tier, so the third can be bought
    // without a barrier.
    void PrepareSave(SavegameData& save) override { save.mines[0].CorridorLevel = {20, 10, 0}; }
};

TEST_F(RevealCancelFixture, ANewRevealCompletesThePaidShaftAndHidesTheEffects) {
    EnterMine(20);
    Save().firstAreaCoin = 1e30;
    CorridorController& third = Shaft(3);
    third.UnlockWithCash();
    // Ten frames are about 0.17 s, well inside the half-second reveal, so the shaft is paid for
    // but still closed.
    Frames(10);
    ASSERT_FALSE(third.IsOpen());
    // A tier reveal starting now cuts the shaft reveal short.
    Column().PlayTierReveal();
    // No frame has run since the tier reveal began, so the shaft must have been opened within that
    // call. Otherwise the player would have paid for nothing.
    EXPECT_TRUE(third.IsOpen());
    EXPECT_EQ(Mine().CorridorLevel.at(2), 1);
    EXPECT_FALSE(Controller().buildEffects.Get()->shaftEffect.Get()->ActiveSelf());
    // The purchase is reported once, even though its reveal was cut short.
    EXPECT_EQ(analytics.events.size(), 1u);
    // Long enough for the old reveal to have fired as well, had it not been cancelled; neither
    // effect may still be showing.
    Seconds(2.0);
    EXPECT_FALSE(Controller().buildEffects.Get()->tierEffect.Get()->ActiveSelf());
    EXPECT_FALSE(Controller().buildEffects.Get()->shaftEffect.Get()->ActiveSelf());
}

// ---- Levels ----

class LevelsFixture : public MineSceneFixture {
protected:
    void PrepareSave(SavegameData& save) override { save.mines[0].CorridorLevel = {5, 0}; }
};

TEST_F(LevelsFixture, BuyingLevelsAddsTheirRewardAndStopsAtTheMaximum) {
    EnterMine(10);
    CorridorController& shaft = Shaft(1);
    CorridorModel& model = *shaft.Model();
    // Reward and gem count are read before the purchase, while the model is still at level 5, so
    // the sum below covers exactly levels 5 to 15.
    const double reward = model.RewardForLevels(5, 10);
    const double gems = Save().superDiamond;
    shaft.BuyLevels(10);
    EXPECT_EQ(model.Level, 15);
    EXPECT_EQ(Mine().CorridorLevel.at(0), 15);
    EXPECT_DOUBLE_EQ(Save().superDiamond, gems + reward);
    EXPECT_EQ(static_cast<int32_t>(shaft.miners.size()), model.WorkerCountStat().Value());

    // Asks for far more than the table holds. The level must stop at the maximum in model and save
    // alike, and the single level tried after it must change nothing.
    shaft.BuyLevels(5000);
    EXPECT_EQ(model.Level, model.MaxLevel());
    EXPECT_EQ(Mine().CorridorLevel.at(0), model.MaxLevel());
    shaft.BuyLevels(1);
    EXPECT_EQ(model.Level, model.MaxLevel());
}

TEST_F(LevelsFixture, LevelLookFollowsTheThresholds) {
    EnterMine(10);
    CorridorController& shaft = Shaft(1);
    // The look changes at 25, 100, 300, 500 and 700, and a threshold level already has the new
    // look: 24 gives 0 and 25 gives 1.
    const std::pair<int32_t, int32_t> cases[] = {{24, 0},  {25, 1},  {99, 1}, {100, 2},
                                                 {300, 3}, {500, 4}, {700, 5}};
    for (const auto& [level, look] : cases) {
        shaft.SetLevel(level);
        EXPECT_EQ(shaft.LevelLookIndex(), look) << "level " << level;
    }
}

TEST_F(LevelsFixture, ArrowsShowHowManyLevelsTheCashBuys) {
    EnterMine(10);
    AreaLevelButton& button = *Shaft(1).levelButton.Get();
    // One arrow from 1 level, two from 10 and three from 50. The pairs 9 and 10, and 49 and 50,
    // sit on either side of a step.
    const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {1, 1}, {9, 1}, {10, 2}, {49, 2}, {50, 3}};
    for (const auto& [count, arrows] : cases) {
        button.SetAffordableLevels(count);
        EXPECT_EQ(button.ShownArrows(), arrows) << count;
        engine::GameObject& holder = *button.arrowHolder.Get();
        for (size_t i = 0; i < holder.ChildCount(); ++i) {
            // Arrows light up from the last child backwards. With three children and one arrow,
            // child 2 gives 3 - 1 - 2 = 0, which is below 1, so it alone is active.
            EXPECT_EQ(holder.GetChild(i)->ActiveSelf(),
                      static_cast<int32_t>(holder.ChildCount() - 1 - i) < arrows);
        }
    }
}

TEST_F(LevelsFixture, MoreMinersThanTheLevelWantsAndTheRockFacePlace) {
    EnterMine(10);
    CorridorController& shaft = Shaft(1);
    // Adds miners beyond what the level asks for, so that lowering the level has a surplus to deal
    // with.
    for (int i = 0; i < 12; ++i) {
        shaft.SpawnWorker();
    }
    const size_t miners = shaft.miners.size();
    // Fewer wanted than there are: nothing is added, nothing hangs, nobody is removed.
    shaft.SetLevel(1);
    EXPECT_EQ(shaft.miners.size(), miners);
    // The rock face stands the walk distance from its own local place (2.3), whatever the level.
    for (const int32_t level : {1, 50, 400}) {
        shaft.SetLevel(level);
        // A walk distance of 10 would give d = 1.8 and put the rock face at 1.8 + 1.3 = 3.1. Miner
        // and rock face must use the same d, or the miners stop short of the rock or walk into it.
        const float d = static_cast<float>(shaft.Model()->WalkDistance()) * 0.1f + 0.8f;
        EXPECT_NEAR(shaft.rockFace.Get()->GetTransform().LocalPosition().x, d + 2.3f - 1.0f, 1e-4f);
        EXPECT_NEAR(shaft.miners.front().Get()->walkDistance, d, 1e-5f);
    }
}

TEST_F(LevelsFixture, MinersAreSpacedAndDelayedByTheirPlace) {
    EnterMine(10);
    CorridorController& shaft = Shaft(1);
    // The two loops bring the list to exactly three, whatever number the level started with,
    // because the expected spacing depends on the count.
    while (shaft.miners.size() < 3) {
        shaft.SpawnWorker();
    }
    while (shaft.miners.size() > 3) {
        shaft.miners.pop_back();
    }
    shaft.ArrangeMiners();
    // The step is 0.4 divided by the number of miners, about 0.133 here, placed in turn to either
    // side of the centre. The start delays grow by 0.5 per place: 0, 0.5 and 1.
    const float offsets[] = {0.0f, 0.4f / 3.0f, -0.4f / 3.0f};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(shaft.miners[i].Get()->offsetX, offsets[i], 1e-5f);
        EXPECT_NEAR(shaft.miners[i].Get()->startDelay, 0.5f * static_cast<float>(i), 1e-5f);
    }
}

// ---- Gem offer ----

class GemOfferFixture : public MineSceneFixture {
protected:
    void PrepareSave(SavegameData& save) override {
        save.mines[0].CorridorLevel = {3, 0};
        save.superDiamond = 500.0;
    }
};

TEST_F(GemOfferFixture, GemPriceComesFromTheCashPriceAndTheContinentsIdleCash) {
    EnterMine(10);
    CorridorController& shaft = Shaft(2);
    struct Case {
        double cashPrice;
        double idle;
        bool shown;
        double gems;
    };
    // Cash price over idle cash is 10,000 in the first case, 0.5 in the second and 1e15 in the
    // third, where no gem offer is shown at all.
    const Case cases[] = {{1e6, 100.0, true, 130.0}, {50.0, 100.0, true, 10.0}, {1e15, 1.0, false, 0.0}};
    for (const Case& c : cases) {
        shaft.cashSign.Get()->SetPrice(c.cashPrice, true);
        Mine().IdleCash = c.idle;
        shaft.RefreshSuperCashOffer();
        NewShaftSign& sign = *shaft.superCashSign.Get();
        EXPECT_EQ(sign.GetGameObject().ActiveSelf(), c.shown) << c.cashPrice;
        if (c.shown) {
            EXPECT_DOUBLE_EQ(sign.GetPrice(), c.gems);
        }
    }
    // Paying with gems opens it after the confirmation, with its own analytics event.
    shaft.cashSign.Get()->SetPrice(1e6, true);
    Mine().IdleCash = 100.0;
    shaft.RefreshSuperCashOffer();
    shaft.OnSuperCashUnlockPaid();
    // A repeated confirmation must not buy again; the count at the end expects a single event.
    shaft.OnSuperCashUnlockPaid();
    Seconds(0.6);
    EXPECT_TRUE(shaft.IsOpen());
    // Stops the test when no event came, since front() on an empty list is undefined.
    ASSERT_GE(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events.front(), "use_super_cash_to_buy_shaft_tier_01");
    EXPECT_EQ(
        std::count(analytics.events.begin(), analytics.events.end(), "use_super_cash_to_buy_shaft_tier_01"),
        1);
}

}  // namespace
}  // namespace deadrock::minetest

namespace deadrock::minetest {
namespace {

class TierFixture : public MineSceneFixture {
protected:
    // Five open shafts and no sixth entry: the tier is complete and its barrier is still standing.
    void PrepareSave(SavegameData& save) override { save.mines[0].CorridorLevel = {5, 4, 3, 2, 1}; }
};

TEST_F(TierFixture, ABrokenBarrierRevealsTheNextTier) {
    EnterMine(20);
    ASSERT_EQ(Column().shafts.size(), 5u);
    MileStoneBarrier& barrier = *Controller().barrier.Get();
    EXPECT_TRUE(barrier.IsConfigured());
    EXPECT_EQ(barrier.Hours(), 1);
    EXPECT_DOUBLE_EQ(barrier.Cost(), 2.4e8);
    TierMarker& marker = *Controller().tierBackground.Get()->Marker(0);
    EXPECT_FLOAT_EQ(barrier.GetTransform().Position().y, marker.GetTransform().Position().y);
    // Starts the reveal directly, without going through the barrier's payment or waiting time.
    Column().PlayTierReveal();
    EXPECT_TRUE(Controller().buildEffects.Get()->tierEffect.Get()->ActiveSelf());
    // 27 frames in, the sixth shaft must not be there yet. Six more make 0.55 s, so the pair of
    // checks pins its arrival to about half a second.
    Seconds(0.45);
    EXPECT_EQ(Column().shafts.size(), 5u);
    Seconds(0.1);
    ASSERT_EQ(Column().shafts.size(), 6u);
    EXPECT_FALSE(marker.GetGameObject().ActiveSelf());
    // The new closed shaft is written to the save as well, which is what keeps the barrier from
    // coming back on the next load.
    EXPECT_EQ(Mine().CorridorLevel.size(), 6u);
    EXPECT_FALSE(Shaft(6).IsOpen());
    Seconds(1.0);
    EXPECT_FALSE(Controller().buildEffects.Get()->tierEffect.Get()->ActiveSelf());
}

}  // namespace
}  // namespace deadrock::minetest
