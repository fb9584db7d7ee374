// The income boost service as the controller carries it: the multiplier every delivery is paid with and
// the shortest running boost, read at the call.
#include <gtest/gtest.h>

#include "rewards/RewardsFixture.h"

namespace deadrock {
namespace {

using rewardstest::kHour;
using rewardstest::RewardsFixture;

// Checks the numbers the boost service derives from the save: the income multiplier, the shortest
// time left and the countdown of a video boost. The tests write end times into the current mine
// and the item dictionaries, or add a boost through the controller, then read the service.
// Multiplier and countdown are read after a frame, the shortest time without one. Mine 0 must
// exist and be current, since Mine() and the video boost work on the current mine.
class IncomeBoostManagerTest : public RewardsFixture {
protected:
    void SetUp() override {
        RewardsFixture::SetUp();
        if (Save().mines.empty()) {
            Save().mines.emplace_back();
        }
        Save().currentMine = 0;
        Mine().MineLastTimeVisit = Now();
    }
};

TEST_F(IncomeBoostManagerTest, MultiplierOfEveryKindOfBoost) {
    struct Case {
        const char* name;
        bool video;
        std::map<double, int64_t> items;  // factor -> hours left
        bool permanent;
        double multiplier;
        bool boosted;
    };
    // Items add up among themselves, while the video and the permanent boost each multiply by 2:
    // (2 + 3) x 2 x 2 = 20. With no items the sum counts as 1, not 0, so the permanent boost alone
    // gives 2.
    const Case cases[] = {
        {"nothing", false, {}, false, 1.0, false},
        {"permanent double income only", false, {}, true, 2.0, true},
        {"video boost", true, {}, false, 2.0, true},
        {"item x3", false, {{3.0, 1}}, false, 3.0, true},
        {"x2 and x3 items with video and permanent", true, {{2.0, 1}, {3.0, 2}}, true, 20.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Save().isHavex2Income = c.permanent;
        Mine().MineBoostx2EndTime = c.video ? Now() + kHour : 0;
        // Both dictionaries are keyed by factor and outlive a case, so they are emptied to keep
        // one row's items out of the next.
        Save().dicBoostEnd.clear();
        Save().dicBoostStart.clear();
        for (const auto& [factor, hours] : c.items) {
            Save().dicBoostStart[factor] = Now();
            Save().dicBoostEnd[factor] = Now() + hours * kHour;
        }
        Frames(1);
        EXPECT_DOUBLE_EQ(controller->IncomeBoostManager()->IncomeMultiplier(), c.multiplier);
        EXPECT_EQ(controller->IncomeBoostManager()->IsIncomeBoosted(), c.boosted);
    }
}

TEST_F(IncomeBoostManagerTest, ShortestBoostIsReadFromTheSaveAtTheCall) {
    struct Case {
        const char* name;
        int64_t video;  // ticks left, 0 = none
        int64_t item;
        int64_t shortest;
    };
    // A boost that isn't running must not take part in the minimum: in "video only" the missing
    // item would otherwise turn 3 hours into 0. Zero is the answer only when neither runs.
    const Case cases[] = {
        {"video 3 h, item 1 h", 3 * kHour, kHour, kHour},
        {"video only", 3 * kHour, 0, 3 * kHour},
        {"item only", 0, 2 * kHour, 2 * kHour},
        {"neither", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mine().MineBoostx2EndTime = c.video != 0 ? Now() + c.video : 0;
        Save().dicBoostEnd.clear();
        if (c.item != 0) {
            Save().dicBoostEnd[2.0] = Now() + c.item;
        }
        // No frame in between: a boost just bought already counts.
        EXPECT_EQ(controller->IncomeBoostManager()->GetShortestBoostRemaining(), c.shortest);
    }
}

TEST_F(IncomeBoostManagerTest, AVideoBoostCountsDownAndEnds) {
    controller->IncomeBoostManager()->AddAdBoost(Save().currentMine);
    Frames(1);
    EXPECT_TRUE(boosts->AdBoostActive());
    EXPECT_EQ(boosts->AdBoostRemainingTicks(), 14'399 * engine::kTicksPerSecond);
    // Exactly the stored length: the boost is already over at its end time, not one tick later,
    // and the next frame clears the stored end to 0.
    clock.AdvanceSeconds(14'399.0);
    Frames(1);
    EXPECT_FALSE(boosts->AdBoostActive());
    EXPECT_DOUBLE_EQ(boosts->IncomeMultiplier(), 1.0);
    EXPECT_EQ(Mine().MineBoostx2EndTime, 0);
}

}  // namespace
}  // namespace deadrock
