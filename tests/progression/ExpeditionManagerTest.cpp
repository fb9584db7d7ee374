/*
 * Checks the expedition manager's rules without dialogs: rolling offers, starting, speeding up,
 * finishing and claiming, the daily reroll, and the handling of odd stamps, records and tables. A
 * test usually prepares the save and the scripted draws, calls StartUp for the manager's first
 * frame and then moves the clock by hand. Moving the clock alone does not finish an expedition; a
 * frame or RefreshState does. Limits are often tested on both sides, in places one tick apart.
 */
#include <fstream>
#include <set>
#include <sstream>

#include "ProgressionFixture.h"

namespace deadrock::progressiontest {
namespace {

using State = ExpeditionState;
constexpr int64_t kSecond = engine::kTicksPerSecond;

class ExpeditionTest : public ProgressionFixture {
protected:
    void PrepareSave(SavegameData& save) override { OwnMines(save, 2); }
    // Runs the manager's start-up (the first frame).
    void StartUp() {
        Frames(1);
        // The listeners are added after the first frame, so changes and speedUps hold only what
        // the test itself causes.
        changes = 0;
        expeditions->ChangeListeners.Add([this] { ++changes; });
        expeditions->SpeedUpListeners.Add([this](int64_t ticks) { speedUps.push_back(ticks); });
    }
    // One fixed offer list: a rarity-0 offer of 600 s with the gem slot, and a rarity-1 offer.
    void FixedOffers() {
        ExpeditionSavegame a;
        a.Rarity = 0;
        a.Duration = 600;
        a.ItemID = {1, 5};
        ExpeditionSavegame b;
        b.Rarity = 1;
        b.Duration = 7000;
        b.ItemID = {3, 6, 7};
        // Call this before StartUp: a list that is already there is kept, while a missing one is
        // rolled.
        Save().listchoosenExpendation = std::vector<ExpeditionSavegame>{a, b};
    }
    int changes = 0;
    std::vector<int64_t> speedUps;
};

TEST_F(ExpeditionTest, AFirstRunRollsOffersWithoutUsingTheDaysReroll) {
    Save().listchoosenExpendation.reset();
    random.floats = {0.2f};  // the fifth-offer chance: 3 + 1
    StartUp();
    ASSERT_TRUE(Save().listchoosenExpendation.has_value());
    EXPECT_EQ(Save().listchoosenExpendation->size(), 4u);
    // The first roll leaves the stamp at 0, unlike GenerateOffers(false), which sets it to now.
    // That is why the reroll is still free.
    EXPECT_EQ(Save().expeditionTime, 0);
    EXPECT_TRUE(expeditions->CanRerollToday());
    EXPECT_EQ(expeditions->State(), State::None);
    for (const ExpeditionSavegame& offer : *Save().listchoosenExpendation) {
        const ExpeditionEntity::Param* row = ExpeditionManager::RowOf(offer.Rarity);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(offer.ItemID.size(), static_cast<size_t>(row->totalItems));
        EXPECT_GE(offer.Duration, row->minDuration);
        // The range is half-open: minDuration can be rolled, maxDuration cannot.
        EXPECT_LT(offer.Duration, row->maxDuration);
        EXPECT_EQ(offer.StartTime, 0);
    }
}

// Three offers are the base. After a long absence a first draw below 0.5 adds one, and a low
// fifth-offer draw adds one with or without the absence: 3.5 days with 0.49 and 0.1 give 3 + 1 + 1
// = 5, with 0.5 and 0.1 only 4. The cases place the limit of the absence between 2 and 3.5 days.
TEST_F(ExpeditionTest, TheOfferCountGrowsOnlyAfterALongAbsence) {
    StartUp();
    struct Case {
        double daysSinceClaim;  // 0: never claimed
        std::deque<float> draws;
        size_t offers;
    };
    const std::vector<Case> cases{
        {0.0, {0.9f}, 3},
        {0.0, {0.29f}, 4},
        // Two days: the 50 % chance is not drawn at all, the next draw is the fifth-offer chance.
        {2.0, {0.1f}, 4},
        {3.5, {0.49f, 0.5f}, 4},
        {3.5, {0.49f, 0.1f}, 5},
        {3.5, {0.5f, 0.1f}, 4},
    };
    for (const Case& c : cases) {
        // The days become whole seconds before they are multiplied into ticks, so the stamp is
        // integer arithmetic from there on: 3.5 days are 302400 s.
        Save().expeditionLastTime =
            c.daysSinceClaim > 0 ? clock.NowTicks() - static_cast<int64_t>(c.daysSinceClaim * 86400) * kSecond
                                 : 0;
        // Assigning replaces whatever an earlier case left in the queue, so no stale draw shifts
        // this one.
        random.floats = c.draws;
        // After the count draws, each roll takes a rarity and a gem-slot draw from the fallback.
        expeditions->GenerateOffers(false);
        EXPECT_EQ(Save().listchoosenExpendation->size(), c.offers) << c.daysSinceClaim << " days";
        EXPECT_EQ(Save().expeditionTime, clock.NowTicks());
    }
}

// A roll exactly on a limit takes the lower rarity: below 0.01 gives 3, from 0.01 gives 2, from
// 0.1 gives 1 and from 0.4 gives 0. The float range includes its maximum, so a roll of 1.0 has to
// work too.
TEST_F(ExpeditionTest, RarityThresholdsAndTheGemSlot) {
    StartUp();
    struct Case {
        float roll;
        int32_t rarity;
    };
    const std::vector<Case> cases{{0.0f, 3}, {0.0099f, 3}, {0.01f, 2}, {0.0999f, 2},
                                  {0.1f, 1}, {0.3999f, 1}, {0.4f, 0},  {1.0f, 0}};
    for (const Case& c : cases) {
        // The queue is read from the front, so the values must stand in the order in which
        // RollExpedition draws them.
        random.floats = {c.roll, 0.9f};  // rarity, then no gem slot
        const ExpeditionSavegame offer = expeditions->RollExpedition();
        EXPECT_EQ(offer.Rarity, c.rarity) << c.roll;
        EXPECT_TRUE(std::find(offer.ItemID.begin(), offer.ItemID.end(), 1) == offer.ItemID.end());
    }
    // With the gem slot it comes first and the first shuffled id is skipped.
    random.floats = {0.5f, 0.39f};
    const ExpeditionSavegame gem = expeditions->RollExpedition();
    const ExpeditionEntity::Param* row = ExpeditionManager::RowOf(0);
    // The gem slot takes the place of a listed id, so the count is still totalItems.
    ASSERT_EQ(gem.ItemID.size(), static_cast<size_t>(row->totalItems));
    EXPECT_EQ(gem.ItemID[0], 1);
    const std::set<int32_t> allowed(row->listItems.begin(), row->listItems.end());
    EXPECT_TRUE(allowed.count(gem.ItemID[1]));
}

TEST_F(ExpeditionTest, StartRunsToTheEndAndFinishesOnTheFrameAfter) {
    FixedOffers();
    StartUp();
    const int64_t start = clock.NowTicks();
    ASSERT_TRUE(expeditions->StartExpedition(0));
    EXPECT_EQ(expeditions->State(), State::Running);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Save().expeditionBoostTime, start);
    ASSERT_NE(expeditions->CurrentExpedition(), nullptr);
    EXPECT_EQ(*expeditions->CurrentExpedition(), (*Save().listchoosenExpendation)[0]) << "the same record";
    // A running expedition is never replaced.
    EXPECT_FALSE(expeditions->StartExpedition(1));
    EXPECT_EQ(expeditions->CurrentExpedition()->Duration, 600);
    // The start has just set the cooldown stamp, so the first speed-up is 4 h away, longer than
    // these 600 s.
    EXPECT_FALSE(expeditions->IsSpeedUpReady());

    clock.SetNow(start + 600 * kSecond);  // the end is now: still running
    Frames(1);
    EXPECT_EQ(expeditions->State(), State::Running);
    // One tick past the end is enough, but the test still needs the frame for the state to follow.
    clock.SetNow(start + 600 * kSecond + 1);
    Frames(1);
    EXPECT_EQ(expeditions->State(), State::Finished);
    EXPECT_EQ(changes, 2);

    // Claim: one item, gems in the row's range, fresh offers, the day's reroll used.
    const double gemsBefore = Save().superDiamond;
    // The offer holds ids 1 and 5: the gem slot pays into superDiamond, and id 5 adds one to
    // dicInvent.
    const int32_t itemsBefore = Save().dicInvent[5];
    expeditions->ClaimRewards();
    EXPECT_EQ(expeditions->State(), State::None);
    EXPECT_EQ(expeditions->CurrentExpedition(), nullptr);
    EXPECT_EQ(Save().dicInvent[5], itemsBefore + 1);
    const ExpeditionEntity::Param* row = ExpeditionManager::RowOf(0);
    EXPECT_GE(Save().superDiamond - gemsBefore, static_cast<int32_t>(row->cashMin));
    EXPECT_LE(Save().superDiamond - gemsBefore, static_cast<int32_t>(row->cashMax));
    EXPECT_EQ(Save().expeditionLastTime, clock.NowTicks());
    EXPECT_EQ(Save().expeditionTime, clock.NowTicks());
    EXPECT_FALSE(expeditions->CanRerollToday());
    expeditions->ClaimRewards();  // nothing left to claim
    EXPECT_EQ(Save().dicInvent[5], itemsBefore + 1);
}

TEST_F(ExpeditionTest, ASpeedUpPastTheEndFinishesItAndStartsTheCooldown) {
    FixedOffers();
    StartUp();
    ASSERT_TRUE(expeditions->StartExpedition(1));
    clock.AdvanceSeconds(4 * 3600);
    EXPECT_FALSE(expeditions->IsSpeedUpReady()) << "4 h exactly is not over";
    clock.SetNow(clock.NowTicks() + 1);
    EXPECT_TRUE(expeditions->IsSpeedUpReady());
    // The clock is 14400 s on, past the 7000 s duration, but no frame has run since the start. The
    // manager therefore still counts the expedition as running and accepts the speed-up.
    expeditions->SpeedUp(1800 * kSecond);
    EXPECT_EQ(speedUps, std::vector<int64_t>{1800 * kSecond});
    // The entry in the offer list follows the speed-up along with the running record.
    EXPECT_EQ(*expeditions->CurrentExpedition(), (*Save().listchoosenExpendation)[1]);
    EXPECT_FALSE(expeditions->IsSpeedUpReady());
    EXPECT_EQ(ExpeditionManager::CooldownRemainingSeconds(Save().expeditionBoostTime, clock.NowTicks()),
              4 * 3600);
    Frames(1);
    EXPECT_EQ(expeditions->State(), State::Finished) << "7000 s - 4 h - 30 min is past";
    // After the frame the state is Finished, so the same call is ignored and the listener hears
    // nothing.
    expeditions->SpeedUp(900 * kSecond);
    EXPECT_EQ(speedUps.size(), 1u) << "no speed-up of a finished expedition";
}

TEST_F(ExpeditionTest, TheRerollComesBackOnlyOnALaterLocalDay) {
    // With local time 3 h ahead, the fixture's 12:00 UTC is 15:00 and local midnight falls at
    // 21:00 UTC, while the UTC date is still the same. Days counted in UTC would refuse the reroll
    // there.
    clock.SetUtcOffsetSeconds(3 * 3600);
    StartUp();
    expeditions->GenerateOffers(false);
    EXPECT_FALSE(expeditions->CanRerollToday());
    const int64_t midnight = clock.NextLocalMidnight();
    clock.SetNow(midnight - kSecond);
    EXPECT_FALSE(expeditions->CanRerollToday());
    clock.SetNow(midnight);
    EXPECT_TRUE(expeditions->CanRerollToday());
    // A clock set back a day does not give a second reroll.
    clock.SetNow(Save().expeditionTime - 86400 * kSecond);
    EXPECT_FALSE(expeditions->CanRerollToday());
}

TEST_F(ExpeditionTest, StampsLaterThanNowStayWithinTheirBounds) {
    FixedOffers();
    StartUp();
    ASSERT_TRUE(expeditions->StartExpedition(0));
    const ExpeditionSavegame running = *expeditions->CurrentExpedition();
    // The start now lies 3600 s ahead. Without bounds the remaining time would be 600 + 3600 =
    // 4200 s and the progress negative.
    clock.AdvanceSeconds(-3600.0);  // the clock set back
    EXPECT_DOUBLE_EQ(ExpeditionManager::Progress(running, clock.NowTicks()), 0.0);
    EXPECT_EQ(ExpeditionManager::RemainingSeconds(running, clock.NowTicks()), 600);
    // The frame pulls a cooldown stamp from the future back to now. Left alone, it would keep the
    // speed-up away for 5 h.
    Frames(1);
    EXPECT_EQ(Save().expeditionBoostTime, clock.NowTicks()) << "the cooldown never exceeds 4 h";
    EXPECT_EQ(ExpeditionManager::CooldownRemainingSeconds(Save().expeditionBoostTime + 86400 * kSecond,
                                                          clock.NowTicks()),
              4 * 3600);
    // Progress is exact to the second at today's tick counts.
    ExpeditionSavegame ten = running;
    // Out of ten seconds, five give 0.5, one gives 0.1, and sixty are held at 1.0 instead of 6.0.
    ten.Duration = 10;
    ten.StartTime = clock.NowTicks();
    EXPECT_DOUBLE_EQ(ExpeditionManager::Progress(ten, ten.StartTime + 5 * kSecond), 0.5);
    EXPECT_DOUBLE_EQ(ExpeditionManager::Progress(ten, ten.StartTime + kSecond), 0.1);
    EXPECT_DOUBLE_EQ(ExpeditionManager::Progress(ten, ten.StartTime + 60 * kSecond), 1.0);
}

TEST_F(ExpeditionTest, AStoredExpeditionWithoutDurationOrRewardsIsCleared) {
    ExpeditionSavegame broken;
    broken.Duration = 0;
    broken.ItemID = {2};
    broken.StartTime = clock.NowTicks();
    Save().currentExpendation = broken;
    // There is no StartUp here: this first frame meets the stored record and drops it because its
    // duration is 0.
    Frames(1);
    EXPECT_EQ(expeditions->State(), State::None);
    EXPECT_FALSE(Save().currentExpendation.has_value());
    ExpeditionSavegame finished;
    finished.Duration = 60;
    finished.ItemID = {2};
    finished.StartTime = clock.NowTicks() - 61 * kSecond;
    Save().currentExpendation = finished;
    // RefreshState moves the state at once, without a frame: 61 s of the 60 s have passed.
    expeditions->RefreshState();
    EXPECT_EQ(expeditions->State(), State::Finished);
}

// Rewrites the copy of the tables that SetUp made, before the data hub loads it, so the manager
// has to work with limits that contradict each other.
class BrokenExpeditionTableTest : public ExpeditionTest {
protected:
    // Rarity 0: min = max, cashMin above cashMax, four slots from a list of two; no Legendary row.
    void PrepareTables(const std::filesystem::path& data) override {
        std::ifstream in(data / "Expedition.csv");
        std::stringstream kept;
        for (std::string line; std::getline(in, line);) {
            // rfind at position 0 matches only the start of the line, so rows are picked by their
            // first column; lines that match neither test are kept as they are.
            if (line.rfind("0,", 0) == 0) {
                kept << "0,600,600,20,5,4,2;5\n";
            } else if (line.rfind("3,", 0) != 0) {
                kept << line << "\n";
            }
        }
        // The same file is written next, so reading ends first. The temporary output stream closes
        // at the end of its statement, which puts the text on disk before the tables are loaded.
        in.close();
        std::ofstream(data / "Expedition.csv") << kept.str();
    }
};

TEST_F(BrokenExpeditionTableTest, OutOfRangeRowsAreHeldWithinTheirLists) {
    StartUp();
    for (int i = 0; i < 20; ++i) {
        const ExpeditionSavegame offer = expeditions->CreateExpedition(0);
        // With min = max the half-open range is empty, so the duration has to be that one value.
        EXPECT_EQ(offer.Duration, 600);
        // The row asks for four slots, but two listed ids and a gem slot make three at most.
        EXPECT_LE(offer.ItemID.size(), 3u);
        EXPECT_FALSE(offer.ItemID.empty());
        // The row's limits are reversed, 20 and 5, and the draw still has to lie between them.
        const int32_t gems = ExpeditionManager::DrawGems(ExpeditionManager::RowOf(0));
        EXPECT_GE(gems, 5);
        EXPECT_LE(gems, 20);
    }
    // A missing row and a rarity outside 0 to 3 take the nearest row that exists.
    EXPECT_EQ(expeditions->CreateExpedition(3).Rarity, 2);
    EXPECT_EQ(expeditions->CreateExpedition(9).Rarity, 2);
    EXPECT_EQ(expeditions->CreateExpedition(-4).Rarity, 0);
}

}  // namespace
}  // namespace deadrock::progressiontest
