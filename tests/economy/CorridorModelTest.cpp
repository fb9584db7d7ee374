/*
 * Checks one mine shaft's stats, prices, milestones and production as its level, manager effect,
 * research scales and mine factors change. Most tests build a ShaftRig, write to the shaft's level
 * or to the rig's shared factors and scales, and read the stats again; the shaft holds no stale
 * copy, so a change must show at once. Miner stats feed the cycle time, which feeds production,
 * and that is compared with CorridorProduction. Setting a manager effect replaces the one before
 * and also reaches the calculator that prices upgrades.
 */
#include "economy/CorridorModel.h"

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "EconomyFixtures.h"
#include "economy/CorridorLevelData.h"
#include "economy/CorridorProduction.h"
#include "economy/ManagerEffectTable.h"
#include "economy/ManagerMultipliers.h"
#include "economy/MineProductionFactors.h"
#include "economy/ResearchScales.h"

namespace deadrock {
namespace {

using testing::MakeCorridors;
using testing::MakeManagers;

// One shaft on its own table, with the managers: 0 kind 8 x2, 1 kind 9 x1.5, 2 kind 10 x0.8, 3 kind 12 x3.
struct ShaftRig {
    // The tier is dereferenced unchecked, so the table must contain shaftNumber; a test for shaft
    // 3 therefore needs a table of at least three tiers.
    explicit ShaftRig(const CorridorEntity& table, int32_t shaftNumber = 1)
        : corridors(table),
          managers(MakeManagers({{8, 2.0}, {9, 1.5}, {10, 0.8}, {12, 3.0}})),
          effects(managers),
          shaft(shaftNumber, *corridors.Tier(shaftNumber), factors, effects, scales.Shafts) {}

    // Members are built in the order declared here, whatever the initializer list says. The effect
    // table needs the managers, and the shaft needs the table, factors, effects and scales, so the
    // shaft has to stay last.
    CorridorLevelData corridors;
    ManagerMultipliers managers;
    ManagerEffectTable effects;
    MineProductionFactors factors;
    ResearchScales scales;
    CorridorModel shaft;
};

// The worked numbers: capacity 10, gainPerSec 5, walkingSpeed 2, one miner on every level.
CorridorEntity WorkedExampleTable(int32_t levels = 800) {
    // At level 1 the walk is 2 / 2 = 1 s each way and digging takes 10 / 5 = 2 s, so a cycle lasts
    // 4 s and one miner yields 10 / 4 = 2.5 per second.
    return MakeCorridors(1, levels, [](CorridorEntity::Param& row) {
        row.capacity = 10;
        row.gainPerSec = 5;
        row.walkingSpeed = 2;
        row.workers = 1;
    });
}

TEST(CorridorModel, StartsAtLevelOneWithoutManagerOrMiners) {
    ShaftRig rig(MakeCorridors(1, 800));
    const CorridorModel& shaft = rig.shaft;
    EXPECT_EQ(shaft.Level, 1);
    EXPECT_FALSE(shaft.HasManager);
    EXPECT_EQ(shaft.MinerCount(), 0u);
    EXPECT_TRUE(shaft.Effect().IsNeutral());
    // Addresses are compared, not values: shaft and calculator must share the very same neutral
    // effect object.
    EXPECT_EQ(&shaft.Calculator().Effect(), &shaft.NoEffect());
    EXPECT_FALSE(shaft.IsMaxLevel());
    EXPECT_EQ(shaft.MaxLevel(), 800);
    EXPECT_EQ(shaft.WalkDistance(), 2.0);
    // The opening price of a shaft is its level-1 cost exactly.
    EXPECT_EQ(shaft.UpgradeCostStat().Value(), 10.0);
}

TEST(CorridorModel, AnswersLevelQuestionsUpToTheMaximum) {
    ShaftRig rig(MakeCorridors(1, 800));
    CorridorModel& shaft = rig.shaft;
    struct Case {
        int32_t level;
        bool isMax;
        int32_t next;
        int32_t previous;
        double nextReward;
        int32_t clamp50;
        double walkDistance;
    };
    // Milestones come every 25 levels, and -1 means none is left. The walk grows as 2 + 8 * (level
    // - 1) / 800, so level 401 gives 2 + 8 * 400 / 800 = 6. The clamp is the number of levels
    // left, so 780 allows 20 of the 50 asked for.
    const std::vector<Case> cases = {
        {1, false, 25, 1, 5.0, 50, 2.0},
        {24, false, 25, 1, 5.0, 50, 2.0 + 8.0 * 23.0 / 800.0},
        {50, false, 75, 50, 5.0, 50, 2.0 + 8.0 * 49.0 / 800.0},
        {401, false, 425, 400, 5.0, 50, 6.0},
        {780, false, 800, 775, 5.0, 20, 2.0 + 8.0 * 779.0 / 800.0},
        {799, false, 800, 775, 5.0, 1, 9.98},
        {800, true, -1, 800, 0.0, 0, 9.99},
        // A level past the table (written by hand) reads the top row and asks for nothing beyond it.
        {900, true, -1, 800, 0.0, 0, 9.99},
    };
    for (const Case& c : cases) {
        shaft.Level = c.level;
        EXPECT_EQ(shaft.IsMaxLevel(), c.isMax) << c.level;
        EXPECT_EQ(shaft.NextMilestone(), c.next) << c.level;
        EXPECT_EQ(shaft.PreviousMilestone(), c.previous) << c.level;
        EXPECT_EQ(shaft.NextMilestoneReward(), c.nextReward) << c.level;
        EXPECT_EQ(shaft.ClampLevelCount(50), c.clamp50) << c.level;
        EXPECT_NEAR(shaft.WalkDistance(), c.walkDistance, 1e-12) << c.level;
        // The progress must stay within 0 and 1 even at the top and past it, where there is no
        // next milestone to divide by.
        EXPECT_GE(shaft.MilestoneProgress(), 0.0);
        EXPECT_LE(shaft.MilestoneProgress(), 1.0);
    }
    shaft.Level = 780;
    EXPECT_EQ(shaft.ClampLevelCount(3), 3);
    EXPECT_EQ(shaft.ClampLevelCount(-2), 0);
    shaft.Level = 60;
    // Level 60 is 10 levels past milestone 50, on a stretch of 25 that ends at 75.
    EXPECT_DOUBLE_EQ(shaft.MilestoneProgress(), 10.0 / 25.0);
    EXPECT_EQ(shaft.RewardForLevels(shaft.Level, 0), 0.0);
    EXPECT_EQ(shaft.RewardForLevels(-1, 5), 0.0);
    EXPECT_EQ(shaft.RewardForLevels(70, 10), 5.0);
    // The count is cut at level 800, which leaves the milestones 75, 100 and so on up to 800:
    // thirty of them at 5 each. The start level comes from the argument, not from the shaft.
    EXPECT_EQ(shaft.RewardForLevels(70, 800), 5.0 * 30);
    shaft.Level = 900;
    EXPECT_EQ(shaft.LevelsAffordable(1e300), 0);
    // Past the table even a preview of zero levels is out of range and gives -1, while the base
    // value still reads the top row: 10 * 800, not 10 * 900.
    EXPECT_EQ(shaft.LoadStat().ValueAfterLevels(0), -1.0);
    shaft.AddMiner();
    EXPECT_EQ(shaft.LoadStat().BaseValue(), 8000.0);
}

TEST(CorridorModel, WorkedExampleWithAndWithoutAMiningManager) {
    ShaftRig rig(WorkedExampleTable());
    CorridorModel& shaft = rig.shaft;
    const CorridorMinerStats& miner = shaft.AddMiner();

    EXPECT_EQ(miner.LoadStat().Value(), 10.0);
    EXPECT_EQ(miner.MiningSpeedStat().Value(), 5.0);
    EXPECT_EQ(miner.WalkingSpeedStat().Value(), 2.0);
    EXPECT_EQ(miner.WalkTimeStat().Value(), 1.0);
    EXPECT_EQ(miner.DigTimeStat().Value(), 2.0);
    EXPECT_EQ(miner.CycleTimeStat().Value(), 4.0);
    EXPECT_EQ(shaft.ProductionStat().Value(), 2.5);
    EXPECT_FALSE(shaft.ProductionStat().HasEffect());

    // The first argument is the effect kind, the second the manager's index in the rig. Doubled
    // mining speed cuts digging to 1 s and the cycle to 1 + 1 + 1 = 3 s, so production rises to 10
    // / 3 rather than doubling.
    shaft.SetEffectBonus(8, 0);
    EXPECT_EQ(&shaft.Effect(), &shaft.Calculator().Effect());
    EXPECT_EQ(miner.MiningSpeedStat().Value(), 10.0);
    EXPECT_EQ(miner.MiningSpeedStat().EffectBonus(), 5.0);
    EXPECT_EQ(miner.MiningSpeedStat().Extra(), 0.0);
    EXPECT_EQ(miner.DigTimeStat().Value(), 1.0);
    EXPECT_EQ(miner.CycleTimeStat().Value(), 3.0);
    EXPECT_DOUBLE_EQ(shaft.ProductionStat().Value(), 10.0 / 3.0);
    // A derived stat's bonus is the difference between its value with the effect and its value
    // without it.
    EXPECT_DOUBLE_EQ(shaft.ProductionStat().EffectBonus(), 10.0 / 3.0 - 2.5);
    EXPECT_EQ(shaft.ProductionStat().BaseValue(), 2.5);
    EXPECT_TRUE(shaft.ProductionStat().HasEffect());
    // Previews of derived stats carry no separate bonus.
    EXPECT_EQ(miner.CycleTimeStat().EffectBonusAfterLevels(5), 0.0);
    EXPECT_EQ(shaft.Effect().ScaledMultiplier(), 2.0);

    shaft.ResetEffectBonus();
    EXPECT_EQ(&shaft.Effect(), &shaft.NoEffect());
    EXPECT_EQ(&shaft.Calculator().Effect(), &shaft.NoEffect());
    EXPECT_EQ(shaft.ProductionStat().Value(), 2.5);
}

TEST(CorridorModel, ResearchScalesStrengthenOnlyARunningEffect) {
    ShaftRig rig(WorkedExampleTable());
    CorridorModel& shaft = rig.shaft;
    const CorridorMinerStats& miner = shaft.AddMiner();
    // The scales are given as percentages by kind: 10 for kind 8 becomes 1.1 and 20 for kind 9
    // becomes 1.2.
    rig.scales.ApplyEffectScales({{8, 10}, {9, 20}});

    // Without a manager the research changes nothing.
    EXPECT_EQ(miner.MiningSpeedStat().Value(), 5.0);
    EXPECT_FALSE(miner.MiningSpeedStat().HasEffect());

    shaft.SetEffectBonus(8, 0);  // x2 with scale 1.1
    // The value is 5 * 2 * 1.1 = 11, split into the base 5, a bonus of (10 - 5) * 1.1 = 5.5 and an
    // extra of 0.5 for the research.
    EXPECT_DOUBLE_EQ(miner.MiningSpeedStat().EffectBonus(), 1.1 * 5.0);
    EXPECT_DOUBLE_EQ(miner.MiningSpeedStat().Extra(), 0.1 * 5.0);
    EXPECT_DOUBLE_EQ(miner.MiningSpeedStat().Value(), 2.2 * 5.0);

    shaft.SetEffectBonus(9, 1);  // x1.5 with scale 1.2
    EXPECT_DOUBLE_EQ(miner.WalkingSpeedStat().Value(), 1.8 * 2.0);
    EXPECT_DOUBLE_EQ(miner.WalkTimeStat().Value(), miner.WalkTimeStat().BaseValue() / 1.8);
    EXPECT_EQ(miner.DigTimeStat().Value(), 2.0);
    EXPECT_LT(miner.CycleTimeStat().Value(), 4.0);
    EXPECT_GT(shaft.ProductionStat().Value(), 2.5);
    // Only one effect runs at a time, so with the walking manager in place the mining speed is
    // back at its base.
    EXPECT_EQ(miner.MiningSpeedStat().Value(), 5.0);

    // The miners' load never has an effect, not even from a kind that exists elsewhere.
    for (int32_t manager = 0; manager < 4; ++manager) {
        shaft.SetEffectBonus(8 + manager, manager);
        EXPECT_FALSE(miner.LoadStat().HasEffect());
        EXPECT_EQ(miner.LoadStat().EffectBonus(), 0.0);
        EXPECT_EQ(miner.LoadStat().Value(), 10.0);
    }
}

TEST(CorridorModel, ALoweringMultiplierShrinksTheBonusButAddsNoExtra) {
    ShaftRig rig(WorkedExampleTable());
    ManagerMultipliers slow({0.5});
    ManagerEffectTable slowTable(slow);
    MineProductionFactors factors;
    // This shaft uses its own managers and factors but the rig's table and scales, so the scale
    // written to the rig below still reaches it.
    CorridorModel shaft(1, *rig.corridors.Tier(1), factors, slowTable, rig.scales.Shafts);
    const CorridorMinerStats& miner = shaft.AddMiner();
    rig.scales.Shafts.MiningSpeedScale = 1.2;
    shaft.SetEffectBonus(8, 0);
    // Halving takes 2.5 off the base of 5, and the scale widens that loss to 3. The value ends at
    // 5 - 3 = 2, whereas multiplying 5 * 0.5 * 1.2 would give 3.
    EXPECT_DOUBLE_EQ(miner.MiningSpeedStat().EffectBonus(), (2.5 - 5.0) * 1.2);
    EXPECT_EQ(miner.MiningSpeedStat().Extra(), 0.0);
    EXPECT_DOUBLE_EQ(miner.MiningSpeedStat().Value(), 5.0 * (1.0 - 0.5 * 1.2));
}

TEST(CorridorModel, ACostManagerLowersTheCurrentPriceAndTheSummedPrice) {
    ShaftRig rig(MakeCorridors(1, 800));
    CorridorModel& shaft = rig.shaft;
    shaft.AddMiner();
    shaft.Level = 10;
    double nextTen = 0.0;
    // Level n costs 10 * n, and the sum begins at the level after the current one: 110 to 200,
    // together 1550. The 100 of level 10 itself is not part of it.
    for (int32_t level = 11; level <= 20; ++level) {
        nextTen += 10.0 * level;
    }
    const CorridorUpgradeCostStat& cost = shaft.UpgradeCostStat();
    EXPECT_DOUBLE_EQ(cost.ValueAfterLevels(10), nextTen);
    EXPECT_FALSE(cost.HasEffect());

    shaft.SetEffectBonus(10, 2);  // x0.8
    EXPECT_TRUE(cost.HasEffect());
    EXPECT_DOUBLE_EQ(cost.ValueAfterLevels(10), nextTen * 0.8);
    // Changed while the effect is already running; the stat must pick it up without a new
    // SetEffectBonus.
    rig.scales.Shafts.CostScale = 0.9;
    EXPECT_DOUBLE_EQ(cost.ValueAfterLevels(10), nextTen * 0.72);
    // The current price follows the same factor: a discount lowers it.
    EXPECT_DOUBLE_EQ(cost.Value(), 100.0 * 0.72);
    EXPECT_LT(cost.Value(), cost.BaseValue());
    EXPECT_DOUBLE_EQ(cost.EffectBonus(), 100.0 * 0.72 - 100.0);
    // The next bonus is taken from the price of level 11: 110 * 0.72 - 110 = -30.8.
    EXPECT_DOUBLE_EQ(cost.NextEffectBonus(), 110.0 * 0.72 - 110.0);
    // Nothing else of the shaft moves.
    EXPECT_EQ(shaft.LoadStat().Value(), 100.0);
    EXPECT_EQ(shaft.WorkerCountStat().Value(), 1);
    EXPECT_EQ(shaft.WalkingSpeedStat().Value(), 2.0);
    EXPECT_EQ(shaft.MiningSpeedStat().Value(), 50.0);
}

TEST(CorridorModel, PreviewsEndAtTheMaximumLevel) {
    ShaftRig rig(WorkedExampleTable());
    CorridorModel& shaft = rig.shaft;
    shaft.AddMiner();
    // With the walking effect on, the limits are checked for scaled values as well as for plain
    // ones.
    shaft.SetEffectBonus(9, 1);
    const std::vector<const LevelStat<double>*> stats = {
        &shaft.MiningSpeedStat(),           &shaft.LoadStat(),
        &shaft.WalkingSpeedStat(),          &shaft.ProductionStat(),
        &shaft.MinerStats().WalkTimeStat(), &shaft.MinerStats().DigTimeStat(),
        &shaft.MinerStats().CycleTimeStat()};
    for (int32_t level : {1, 500, 800}) {
        shaft.Level = level;
        for (const LevelStat<double>* stat : stats) {
            // The last level that can be previewed is 800 itself; one step further gives the
            // marker -1 instead of a value.
            EXPECT_NE(stat->ValueAfterLevels(800 - level), -1.0) << level;
            EXPECT_EQ(stat->ValueAfterLevels(801 - level), -1.0) << level;
            EXPECT_DOUBLE_EQ(stat->ValueAfterLevels(0), stat->Value()) << level;
        }
        EXPECT_EQ(shaft.WorkerCountStat().ValueAfterLevels(801 - level), -1);
        EXPECT_EQ(shaft.UpgradeCostStat().ValueAfterLevels(801 - level), -1.0);
        // Zero levels cost nothing, so unlike the stats above the cost preview does not equal the
        // current value here.
        EXPECT_EQ(shaft.UpgradeCostStat().ValueAfterLevels(0), 0.0);
    }
    // At the top: no next value, and the table stats' bonus preview is -1 while a derived one's is 0.
    EXPECT_TRUE(shaft.WalkingSpeedStat().IsMaxLevel());
    // The shaft is still at level 800 from the last pass of the loop, and these checks depend on
    // that.
    EXPECT_EQ(shaft.WalkingSpeedStat().NextValue(), -1.0);
    EXPECT_EQ(shaft.WalkingSpeedStat().NextEffectBonus(), -1.0);
    EXPECT_EQ(shaft.UpgradeCostStat().NextEffectBonus(), -1.0);
    EXPECT_EQ(shaft.ProductionStat().NextEffectBonus(), 0.0);
    EXPECT_EQ(shaft.WorkerCountStat().NextEffectBonus(), 0);
    EXPECT_DOUBLE_EQ(shaft.WalkingSpeedStat().MaxLevelValue(), shaft.WalkingSpeedStat().Value());
    EXPECT_EQ(shaft.UpgradeCostStat().MaxLevelValue(), 0.0);

    // The walk-time preview walks the previewed distance.
    shaft.ResetEffectBonus();
    shaft.Level = 1;
    // Level 1 plus 400 is level 401, where the walk is 6 long; at speed 2 that takes 3 s. The
    // effect had to be removed first, as the faster walk would shorten it.
    EXPECT_DOUBLE_EQ(shaft.MinerStats().WalkTimeStat().ValueAfterLevels(400), 3.0);
}

TEST(CorridorModel, ProductionStatEqualsTheShaftRateWithoutAnEffect) {
    ShaftRig rig(MakeCorridors(3, 800,
                               [](CorridorEntity::Param& row) {
                                   // Uneven numbers make a different order of multiplications or
                                   // additions likely to show in the last digits, which the exact
                                   // comparisons below would catch. The integer division raises
                                   // the workers from 1 to 9.
                                   row.walkingSpeed = 2 + row.level % 3;
                                   row.gainPerSec = 3.7 * row.level + row.tier;
                                   row.capacity = 11.3 * row.level;
                                   row.workers = 1 + row.level / 90;
                               }),
                 3);
    CorridorModel& shaft = rig.shaft;
    for (double shaftFactor : {1.0, 1.7, 123.456}) {
        rig.factors.shaftCollectibleFactor = shaftFactor;
        for (int32_t level : {1, 2, 37, 401, 799, 800}) {
            shaft.Level = level;
            // Equal with no miner yet and with miners; exactly, not just nearly.
            EXPECT_EQ(shaft.ProductionStat().Value(), CorridorProduction::RateOf(shaft)) << level;
            // True only in the very first pass, at level 1 with factor 1.0; the two miners added
            // then stay for the remaining levels and factors.
            if (shaft.MinerCount() == 0) {
                shaft.AddMiner();
                shaft.AddMiner();
            }
            EXPECT_EQ(shaft.ProductionStat().Value(), CorridorProduction::RateOf(shaft)) << level;
            EXPECT_EQ(shaft.ProductionStat().ValueAfterLevels(0), CorridorProduction::RateOf(shaft));
        }
    }
    shaft.Level = 10;
    EXPECT_EQ(shaft.ProductionStat().ValueAfterLevels(5), CorridorProduction::RateOf(shaft, 5));
}

TEST(CorridorModel, MinersAgreeAndFollowTheFactorsAtOnce) {
    ShaftRig rig(MakeCorridors(1, 800));
    CorridorModel& shaft = rig.shaft;
    shaft.Level = 40;
    const CorridorMinerStats& first = shaft.AddMiner();
    // The first reference is still read after this call, so adding a miner must not move the stats
    // of those already there.
    const CorridorMinerStats& second = shaft.AddMiner();
    EXPECT_EQ(&shaft.MinerStats(), &first);
    EXPECT_EQ(first.CycleTimeStat().Value(), second.CycleTimeStat().Value());
    EXPECT_EQ(shaft.LoadStat().Value(), first.LoadStat().Value());
    EXPECT_EQ(shaft.MiningSpeedStat().Value(), first.MiningSpeedStat().Value());

    // The mine factor multiplies load and mining speed, 400 to 1200 and 200 to 600, but leaves
    // walking speed, price and worker count alone.
    rig.factors.mineFactor = 3.0;
    EXPECT_EQ(second.LoadStat().Value(), 400.0 * 3.0);
    EXPECT_EQ(shaft.MiningSpeedStat().Value(), 200.0 * 3.0);
    EXPECT_EQ(shaft.WalkingSpeedStat().Value(), 2.0);
    EXPECT_EQ(shaft.UpgradeCostStat().BaseValue(), 400.0);
    EXPECT_EQ(shaft.WorkerCountStat().Value(), 1);
}

TEST(CorridorModel, ZeroInputsGiveZeroProductionNotNaN) {
    struct Case {
        double capacity;
        double gain;
        int32_t walkingSpeed;
    };
    // These rows lead to divisions by zero: no gain makes the digging time 10 / 0 or 0 / 0, and no
    // walking speed makes the walk endless. A NaN would spread into any sum it enters, so the
    // result has to be a plain 0.
    for (const Case& c : std::vector<Case>{{0, 0, 2}, {10, 0, 2}, {0, 5, 0}, {10, 5, 0}, {0, 0, 0}}) {
        ShaftRig rig(MakeCorridors(1, 10, [&](CorridorEntity::Param& row) {
            row.capacity = c.capacity;
            row.gainPerSec = c.gain;
            row.walkingSpeed = c.walkingSpeed;
        }));
        rig.shaft.AddMiner();
        const double value = rig.shaft.ProductionStat().Value();
        EXPECT_FALSE(std::isnan(value));
        EXPECT_EQ(value, 0.0) << c.capacity << " " << c.gain << " " << c.walkingSpeed;
        EXPECT_EQ(CorridorProduction::RateOf(rig.shaft), 0.0);
    }
}

TEST(CorridorModel, MaxPicksOnlyCountsWhosePriceTheCashCovers) {
    // Steeply rising prices, where rounding of separately summed prices would show.
    ShaftRig rig(MakeCorridors(
        1, 800, [](CorridorEntity::Param& row) { row.cost = 7.3 * std::pow(1.113, row.level - 1); }));
    CorridorModel& shaft = rig.shaft;
    // Set for both passes, but it lowers prices only in the second, when the cost manager is
    // running.
    rig.scales.Shafts.CostScale = 0.9;
    for (int32_t manager : {-1, 2}) {
        if (manager < 0) {
            shaft.ResetEffectBonus();
        } else {
            shaft.SetEffectBonus(10, manager);
        }
        for (int32_t level : {1, 13, 400, 799}) {
            shaft.Level = level;
            // The amounts run from 1, less than the cheapest level, to beyond the sum of the whole
            // table, so both no purchase and a purchase up to level 800 occur.
            for (double amount = 1.0; amount < 1e40; amount *= 3.7) {
                const int32_t k = shaft.LevelsAffordable(amount);
                ASSERT_GE(k, 0);
                ASSERT_LE(k, 800 - level);
                // Count and price must agree exactly: if the count were worked out by a separate
                // sum, rounding could offer a level that the price then refuses.
                ASSERT_LE(shaft.UpgradeCostStat().ValueAfterLevels(k), amount);
                // At the top there is no further level to price; the preview would be -1, which is
                // not greater than the amount, and the check would fail.
                if (level + k < 800) {
                    ASSERT_GT(shaft.UpgradeCostStat().ValueAfterLevels(k + 1), amount)
                        << "level " << level << " amount " << amount;
                }
            }
        }
    }
}

}  // namespace
}  // namespace deadrock
