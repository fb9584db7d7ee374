/*
 * Checks a warehouse, its transporters and its production against numbers worked out by hand from
 * small made-up level tables. A rig builds the model together with the objects it reads; a test
 * then changes the level, the manager effect, a factor or a scale and reads the same stat objects
 * again, which must follow the change. Later tests cover previews past the top level, milestones,
 * rewards and zero speeds.
 */
#include "economy/WarehouseModel.h"

#include <vector>

#include <gtest/gtest.h>

#include "EconomyFixtures.h"
#include "economy/ManagerMultipliers.h"
#include "economy/MineProductionFactors.h"
#include "economy/ResearchScales.h"
#include "economy/WarehouseEffectTable.h"
#include "economy/WarehouseLevelData.h"
#include "economy/WarehouseProduction.h"

namespace deadrock {
namespace {

using testing::MakeManagers;
using testing::MakeWarehouse;

// Managers: 0 kind 5 x2, 1 kind 1 x1.5, 2 kind 3 x0.5, 3 kind 2 x9, 4 kind 4 x3.
struct WarehouseRig {
    // Members are built in the order they are declared, not in the order of this list. The
    // warehouse has to stay the last member, because it is handed the other five, including the
    // default-built factors and scales.
    explicit WarehouseRig(const WarehouseEntity& table)
        : data(table),
          managers(MakeManagers({{5, 2.0}, {1, 1.5}, {3, 0.5}, {2, 9.0}, {4, 3.0}})),
          effects(managers),
          warehouse(data, factors, effects, scales.Warehouse) {}

    WarehouseLevelData data;
    ManagerMultipliers managers;
    WarehouseEffectTable effects;
    // Tests write to factors and scales after the warehouse is built and expect its stats to
    // change, so the model must keep reading these objects instead of a snapshot.
    MineProductionFactors factors;
    ResearchScales scales;
    WarehouseModel warehouse;
};

// walkingSpeed 2, capacity 100, loadingSpeed 50 and 3 transporters on every level.
WarehouseEntity WorkedExampleTable(int32_t levels = 2400) {
    return MakeWarehouse(levels, [](WarehouseEntity::Param& row) {
        row.walkingSpeed = 2;
        row.capacity = 100;
        row.loadingSpeed = 50;
        row.workers = 3;
    });
}

TEST(WarehouseModel, WorkedTransportNumbers) {
    WarehouseRig rig(WorkedExampleTable());
    WarehouseModel& warehouse = rig.warehouse;
    const WarehouseTransporter& transporter = warehouse.AddTransporter();
    // A walk of 10 at speed 2 takes 5. A round trip is two walks plus twice the 100 / 50 = 2 for
    // handling the load, so 10 + 4 = 14. The area rate uses the 3 workers of the table row,
    // although a single transporter was added.
    EXPECT_EQ(transporter.WalkTime().Value(), 5.0);
    EXPECT_DOUBLE_EQ(transporter.TransportRate().Value(), 100.0 / 14.0);
    EXPECT_DOUBLE_EQ(warehouse.TransportStat().Value(), 300.0 / 14.0);
    for (const LevelStat<double>* stat :
         std::vector<const LevelStat<double>*>{&transporter.WalkTime(), &transporter.TransportRate(),
                                               &transporter.LoadCapacity(), &warehouse.TransportStat()}) {
        EXPECT_EQ(stat->EffectBonus(), 0.0);
    }
    const WarehouseProduction production(warehouse);
    EXPECT_DOUBLE_EQ(production.TransporterRate(), 100.0 / 14.0);
    EXPECT_DOUBLE_EQ(production.Rate(), 300.0 / 14.0);
    EXPECT_EQ(production.IdleRate(), 0.0);
    warehouse.HasManager = true;
    EXPECT_DOUBLE_EQ(production.IdleRate(), 300.0 / 14.0);

    // The factor doubles capacity and loading speed together, so handling still takes 200 / 100 =
    // 2 and the trip stays at 14. Walking and the upgrade cost must not pick it up.
    rig.factors.warehouseCollectibleFactor = 2.0;
    EXPECT_EQ(transporter.LoadCapacity().Value(), 200.0);
    EXPECT_EQ(transporter.LoadingSpeed().Value(), 100.0);
    EXPECT_EQ(transporter.WalkTime().Value(), 5.0);
    EXPECT_DOUBLE_EQ(transporter.TransportRate().Value(), 200.0 / 14.0);
    EXPECT_EQ(warehouse.UpgradeCostStat().BaseValue(), 30.0);
}

TEST(WarehouseModel, EachManagerKindReachesItsStat) {
    WarehouseRig rig(WorkedExampleTable());
    WarehouseModel& warehouse = rig.warehouse;
    const WarehouseTransporter& transporter = warehouse.AddTransporter();

    // The first argument is the manager kind, the second the index in the rig's manager list. The
    // doubled load takes 200 / 50 = 4 to handle, so the trip grows to 10 + 2 * 4 = 18 and the rate
    // rises to less than double.
    warehouse.SetEffectBonus(5, 0);  // load x2
    EXPECT_EQ(&warehouse.Effect(), &warehouse.Calculator().Effect());
    EXPECT_EQ(transporter.LoadCapacity().Value(), 200.0);
    EXPECT_EQ(transporter.LoadCapacity().EffectBonus(), 100.0);
    EXPECT_DOUBLE_EQ(transporter.TransportRate().Value(), 200.0 / 18.0);
    EXPECT_EQ(transporter.WalkTime().Value(), 5.0);
    EXPECT_EQ(transporter.LoadingSpeed().Value(), 50.0);
    EXPECT_EQ(transporter.TransportRate().EffectBonusAfterLevels(3), 0.0);

    warehouse.SetEffectBonus(1, 1);  // walking x1.5
    EXPECT_EQ(transporter.WalkingSpeed().Value(), 3.0);
    EXPECT_DOUBLE_EQ(transporter.WalkTime().Value(), 10.0 / 3.0);
    EXPECT_EQ(transporter.WalkTime().BaseValue(), 5.0);
    EXPECT_DOUBLE_EQ(transporter.WalkTime().EffectBonus(), -5.0 / 3.0);
    EXPECT_EQ(transporter.WalkTime().EffectBonusAfterLevels(1), 0.0);

    warehouse.SetEffectBonus(4, 4);  // loading speed x3
    EXPECT_EQ(transporter.LoadingSpeed().Value(), 150.0);
    EXPECT_TRUE(warehouse.TransportStat().HasEffect());

    // Setting an effect replaces the one before it, so after a kind that maps to no stat the five
    // stats below are back at their base.
    warehouse.SetEffectBonus(2, 3);  // a kind with no warehouse stat
    for (const LevelStat<double>* stat : std::vector<const LevelStat<double>*>{
             &warehouse.LoadStat(), &warehouse.LoadingSpeedStat(), &warehouse.WalkingSpeedStat(),
             &warehouse.TransportStat(), &warehouse.UpgradeCostStat()}) {
        EXPECT_EQ(stat->Value(), stat->BaseValue());
        EXPECT_FALSE(stat->HasEffect());
    }

    warehouse.Level = 10;
    warehouse.SetEffectBonus(3, 2);  // cost x0.5
    // Costs here are 30 times the level, and 0.5 from the manager times 0.8 from research gives
    // 0.4. Two levels ahead of 10 sums levels 11 and 12, 330 + 360, while Value is the 300 of
    // level 10.
    rig.scales.Warehouse.CostScale = 0.8;
    EXPECT_DOUBLE_EQ(warehouse.UpgradeCostStat().ValueAfterLevels(2), (330.0 + 360.0) * 0.4);
    EXPECT_DOUBLE_EQ(warehouse.UpgradeCostStat().Value(), 300.0 * 0.4);
    warehouse.ResetEffectBonus();
    EXPECT_EQ(&warehouse.Calculator().Effect(), &warehouse.NoEffect());
    // CostScale is still 0.8 here, yet the full 690 is expected: without the manager effect the
    // scale does not apply either.
    EXPECT_EQ(warehouse.UpgradeCostStat().ValueAfterLevels(2), 330.0 + 360.0);
}

TEST(WarehouseModel, AreaStatsForwardTheFirstTransporterSlotBySlot) {
    WarehouseRig rig(WorkedExampleTable());
    WarehouseModel& warehouse = rig.warehouse;
    // This reference is read after a second transporter is added, so adding one must not move
    // those that exist.
    const WarehouseTransporter& first = warehouse.AddTransporter();
    warehouse.AddTransporter();
    warehouse.SetEffectBonus(5, 0);
    struct Pair {
        const LevelStat<double>& area;
        const LevelStat<double>& transporter;
    };
    const std::vector<Pair> pairs = {{warehouse.LoadStat(), first.LoadCapacity()},
                                     {warehouse.LoadingSpeedStat(), first.LoadingSpeed()},
                                     {warehouse.WalkingSpeedStat(), first.WalkingSpeed()}};
    for (int32_t level : {1, 1200, 2400}) {
        warehouse.Level = level;
        for (const Pair& p : pairs) {
            EXPECT_EQ(p.area.Level(), level);
            EXPECT_EQ(p.area.Value(), p.transporter.Value());
            EXPECT_EQ(p.area.BaseValue(), p.transporter.BaseValue());
            EXPECT_EQ(p.area.EffectBonus(), p.transporter.EffectBonus());
            EXPECT_EQ(p.area.HasEffect(), p.transporter.HasEffect());
            EXPECT_EQ(p.area.NextValue(), p.transporter.NextValue());
            EXPECT_EQ(p.area.NextEffectBonus(), p.transporter.NextEffectBonus());
            EXPECT_EQ(p.area.ValueAfterLevels(1), p.transporter.ValueAfterLevels(1));
            EXPECT_EQ(p.area.EffectBonusAfterLevels(1), p.transporter.EffectBonusAfterLevels(1));
        }
    }
    // At the top every preview one level on is -1, and a zero-level preview is the value itself.
    for (const LevelStat<double>* stat : std::vector<const LevelStat<double>*>{
             &warehouse.LoadStat(), &warehouse.TransportStat(), &first.WalkTime(), &first.TransportRate(),
             &warehouse.UpgradeCostStat()}) {
        EXPECT_EQ(stat->ValueAfterLevels(1), -1.0);
    }
    EXPECT_EQ(warehouse.TransporterCountStat().ValueAfterLevels(1), -1);
    EXPECT_EQ(warehouse.TransportStat().ValueAfterLevels(0), warehouse.TransportStat().Value());
    // The cost preview is a sum over the levels ahead, so over no levels it is 0, unlike the
    // transport preview above.
    EXPECT_EQ(warehouse.UpgradeCostStat().ValueAfterLevels(0), 0.0);
}

TEST(WarehouseModel, AnswersLevelQuestionsUpToTheMaximum) {
    // A reward equal to its level shows which rows were summed: two levels from 5 pay 6 + 7,
    // without level 5 itself.
    WarehouseRig rig(MakeWarehouse(2400, [](WarehouseEntity::Param& row) { row.reward = row.level; }));
    WarehouseModel& warehouse = rig.warehouse;
    EXPECT_FALSE(warehouse.IsMaxLevel());
    EXPECT_FALSE(warehouse.HasManager);
    EXPECT_EQ(warehouse.TransporterCount(), 0u);
    EXPECT_EQ(warehouse.WalkDistance(), 10.0);
    EXPECT_EQ(warehouse.RewardForLevels(warehouse.Level, 0), 0.0);
    EXPECT_EQ(warehouse.RewardForLevels(5, 2), 6.0 + 7.0);
    // 0 stands for no milestone: an empty range, a negative level or the top level. The far end
    // counts, so 10 + 40 reaches 50, and a range past the table stops at 2400.
    EXPECT_EQ(warehouse.NextMilestoneWithin(10, 0), 0);
    EXPECT_EQ(warehouse.NextMilestoneWithin(-1, 5), 0);
    EXPECT_EQ(warehouse.NextMilestoneWithin(10, 40), 50);
    EXPECT_EQ(warehouse.NextMilestoneWithin(2390, 1000), 2400);
    EXPECT_EQ(warehouse.NextMilestoneWithin(2400, 1000), 0);
    warehouse.Level = 50;
    EXPECT_EQ(warehouse.PreviousMilestone(), 50);
    warehouse.Level = 2395;
    EXPECT_EQ(warehouse.ClampLevelCount(50), 5);
    EXPECT_EQ(warehouse.ClampLevelCount(3), 3);
    warehouse.Level = 2399;
    EXPECT_EQ(warehouse.NextMilestone(), 2400);
    EXPECT_EQ(warehouse.NextMilestoneReward(), 2400.0);
    warehouse.Level = 2400;
    EXPECT_TRUE(warehouse.IsMaxLevel());
    EXPECT_EQ(warehouse.NextMilestone(), 0);
    EXPECT_EQ(warehouse.NextMilestoneReward(), 0.0);
    EXPECT_EQ(warehouse.ClampLevelCount(10), 0);
}

TEST(WarehouseModel, ZeroSpeedsGiveZeroRatesNotNaN) {
    struct Case {
        int32_t walkingSpeed;
        double loadingSpeed;
        double capacity;
    };
    // In double arithmetic 100 / 0 is infinity and 0 / 0 is NaN. NaN equals nothing, not even
    // itself, so it would fail the comparison with 0.0.
    for (const Case& c : std::vector<Case>{{0, 50, 100}, {2, 0, 100}, {2, 0, 0}, {0, 0, 0}}) {
        WarehouseRig rig(MakeWarehouse(5, [&](WarehouseEntity::Param& row) {
            row.walkingSpeed = c.walkingSpeed;
            row.loadingSpeed = c.loadingSpeed;
            row.capacity = c.capacity;
        }));
        EXPECT_EQ(rig.warehouse.TransportStat().Value(), 0.0);
        EXPECT_EQ(WarehouseProduction(rig.warehouse).Rate(), 0.0);
    }
}

}  // namespace
}  // namespace deadrock
