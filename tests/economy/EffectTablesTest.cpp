/*
 * Checks the chain that turns a manager and the research percentages into economy effects. An
 * effect table answers a query with the manager's multiplier if the effect kind belongs to that
 * query, and with 1 otherwise. ResearchScales turns percentages per kind into factors for shafts,
 * elevator and warehouse. The bonus classes join a table, the scales of one area, a kind and a
 * manager id into an amount to add to a value, or into a price factor. The tests build these
 * objects directly, without a mine model.
 */
#include <array>
#include <limits>
#include <map>

#include <gtest/gtest.h>

#include "economy/CorridorEffectBonus.h"
#include "economy/ElevatorEffectBonus.h"
#include "economy/ElevatorManagerEffectTable.h"
#include "economy/ManagerEffectTable.h"
#include "economy/ManagerMultipliers.h"
#include "economy/ResearchScales.h"
#include "economy/WarehouseEffectTable.h"
#include "economy/WarehouseManagerEffect.h"

namespace deadrock {
namespace {

// One manager of multiValue 2 per id; the tables only look at the kind asked for.
ManagerMultipliers Managers() {
    // The index is the manager id: 0 has strength 2.0, 1 has 1.5 and 2 has 0.8, which lowers a
    // cost when used with a cost kind.
    return ManagerMultipliers(std::vector<double>{2.0, 1.5, 0.8});
}

TEST(ManagerEffectTables, AnswerOnlyTheQueryOfTheManagersKind) {
    const ManagerMultipliers managers = Managers();
    const ManagerEffectTable shafts(managers);
    const ElevatorManagerEffectTable elevator(managers);
    const WarehouseEffectTable warehouse(managers);

    // A shaft manager of kind 8 doubles mining speed only.
    EXPECT_EQ(shafts.MiningSpeedMultiplier(8, 0), 2.0);
    // The neutral answer is 1 and not 0, because callers multiply by it.
    EXPECT_EQ(shafts.WalkingSpeedMultiplier(8, 0), 1.0);
    EXPECT_EQ(shafts.CostMultiplier(8, 0), 1.0);
    EXPECT_EQ(shafts.LoadMultiplier(8, 0), 1.0);
    // The first argument selects the effect and the second the manager, so another id with a
    // fitting kind brings its own strength.
    EXPECT_EQ(shafts.WalkingSpeedMultiplier(9, 1), 1.5);
    EXPECT_EQ(shafts.CostMultiplier(10, 2), 0.8);

    // Each table query has its own kind; a kind of another area changes nothing.
    const std::array<std::pair<int32_t, double>, 4> elevatorKinds = {
        {{11, elevator.SpeedMultiplier(11, 0)},
         {16, elevator.CostMultiplier(16, 0)},
         {13, elevator.LoadingSpeedMultiplier(13, 0)},
         {12, elevator.LoadMultiplier(12, 0)}}};
    // The multipliers were computed while the array was filled; the loop compares them and names
    // the kind that failed.
    for (const auto& [kind, multiplier] : elevatorKinds) {
        EXPECT_EQ(multiplier, 2.0) << "elevator kind " << kind;
    }
    // Kind 10 lowers costs for shafts, but the elevator's cost kind is 16. Kind 12 does belong to
    // the elevator, yet to its load and not its speed.
    EXPECT_EQ(elevator.CostMultiplier(10, 0), 1.0);
    EXPECT_EQ(elevator.SpeedMultiplier(12, 0), 1.0);

    const std::array<std::pair<int32_t, double>, 4> warehouseKinds = {
        {{1, warehouse.WalkingSpeedMultiplier(1, 0)},
         {3, warehouse.CostMultiplier(3, 0)},
         {4, warehouse.LoadingSpeedMultiplier(4, 0)},
         {5, warehouse.LoadMultiplier(5, 0)}}};
    for (const auto& [kind, multiplier] : warehouseKinds) {
        EXPECT_EQ(multiplier, 2.0) << "warehouse kind " << kind;
    }
    for (int32_t unused : {2, 6, 7}) {
        EXPECT_EQ(warehouse.WalkingSpeedMultiplier(unused, 0), 1.0);
        EXPECT_EQ(warehouse.LoadMultiplier(unused, 0), 1.0);
    }
}

TEST(ManagerEffectTables, AnUnknownManagerOrUnusableStrengthIsNeutral) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Id 0 is usable, id 1 has no numeric strength and id 2 a negative one. Passed on, the last
    // two would spread NaN through the rates or turn them negative.
    const ManagerMultipliers managers(std::vector<double>{2.0, nan, -3.0});
    const ManagerEffectTable shafts(managers);
    // Id 3 is one past the end of the list and -1 lies before its start, so both bounds of the
    // lookup are covered.
    EXPECT_EQ(shafts.MiningSpeedMultiplier(8, 3), 1.0);
    EXPECT_EQ(shafts.MiningSpeedMultiplier(8, -1), 1.0);
    EXPECT_EQ(shafts.MiningSpeedMultiplier(8, 1), 1.0);
    EXPECT_EQ(shafts.MiningSpeedMultiplier(8, 2), 1.0);
}

TEST(EffectSources, TheNeutralSourceChangesNothingWhateverTheScales) {
    const ManagerMultipliers managers = Managers();
    const ManagerEffectTable shaftTable(managers);
    const ElevatorManagerEffectTable elevatorTable(managers);
    const WarehouseEffectTable warehouseTable(managers);
    ResearchScales scales;
    // With 50 percent research the raising scales become 1.5 and the cost scales 0.5, so a scale
    // that leaked into a neutral source would show in the results below.
    scales.ApplyEffectScales(
        {{8, 50}, {9, 50}, {10, 50}, {11, 50}, {12, 50}, {16, 50}, {1, 50}, {3, 50}, {5, 50}});
    // Set by hand, since ApplyEffectScales leaves the capacity scales at 1.
    scales.Shafts.CapacityScale = 3.0;

    // kNone stands for both the kind and the manager id, which is how an area without a manager is
    // expressed.
    const CorridorEffectBonus shaft(shaftTable, scales.Shafts, AreaEffectBonus::kNone,
                                    AreaEffectBonus::kNone);
    EXPECT_EQ(shaft.Kind(), -1);
    EXPECT_TRUE(shaft.IsNeutral());
    EXPECT_FALSE(shaft.HasCostEffect());
    EXPECT_EQ(shaft.PriceFactor(), 1.0);
    // Bonuses are amounts to add, so neutral means 0 here, while for PriceFactor it means 1.
    for (double value : {0.0, 3.0, 1e9}) {
        EXPECT_EQ(shaft.MiningSpeedBonus(value), 0.0);
        EXPECT_EQ(shaft.WalkingSpeedBonus(value), 0.0);
        EXPECT_EQ(shaft.CostBonus(value), 0.0);
        EXPECT_EQ(shaft.LoadBonus(value), 0.0);
    }

    const ElevatorEffectBonus elevator(elevatorTable, scales.Elevator, AreaEffectBonus::kNone,
                                       AreaEffectBonus::kNone);
    const WarehouseManagerEffect warehouse(warehouseTable, scales.Warehouse, AreaEffectBonus::kNone,
                                           AreaEffectBonus::kNone);
    EXPECT_EQ(elevator.SpeedBonus(7.0) + elevator.LoadBonus(7.0) + elevator.LoadingSpeedBonus(7.0), 0.0);
    EXPECT_EQ(warehouse.WalkingSpeedBonus(7.0) + warehouse.LoadBonus(7.0) + warehouse.LoadingSpeedBonus(7.0),
              0.0);
    EXPECT_EQ(elevator.PriceFactor(), 1.0);
    EXPECT_EQ(warehouse.PriceFactor(), 1.0);
}

TEST(EffectSources, ABonusIsTheMultipliersGainTimesTheScale) {
    const ManagerMultipliers managers = Managers();
    const ManagerEffectTable shaftTable(managers);
    ResearchScales scales;
    scales.ApplyEffectScales({{8, 10}, {10, 10}});
    const CorridorEffectBonus mining(shaftTable, scales.Shafts, 8, 0);
    // Doubling 10 gains 10, and the scale of 1.1 makes that a bonus of 11. The scale acts on the
    // gain alone, not on the whole doubled value.
    EXPECT_DOUBLE_EQ(mining.MiningSpeedBonus(10.0), (2.0 * 10.0 - 10.0) * 1.1);
    // Here the scale acts on the full multiplier, 2.0 * 1.1. The two measures differ: adding the
    // bonus to 10 gives 21, while multiplying 10 by 2.2 gives 22, so they can't be swapped.
    EXPECT_DOUBLE_EQ(mining.ScaledMultiplier(), 2.2);
    EXPECT_EQ(mining.WalkingSpeedBonus(10.0), 0.0);

    const CorridorEffectBonus discount(shaftTable, scales.Shafts, 10, 2);
    // A discount is a negative bonus: 100 falls to 80, and the gain of -20 times 0.9 is -18.
    EXPECT_DOUBLE_EQ(discount.CostBonus(100.0), (80.0 - 100.0) * 0.9);
    EXPECT_DOUBLE_EQ(discount.ScaledCostMultiplier(), 0.72);
    // The price factor follows the scaled multiplier, 0.8 * 0.9 = 0.72, so a price of 100 becomes
    // 72 and not the 82 that the bonus would give.
    EXPECT_DOUBLE_EQ(discount.PriceFactor(), 0.72);
}

TEST(ResearchScales, PercentagesSetTheScaleOfTheirKind) {
    ResearchScales scales;
    // A percentage p gives 1 + p / 100 for most kinds, but 1 - p / 100 for the cost kinds 3, 10
    // and 16: 20 percent makes a load scale of 1.2 and a cost scale of 0.8. The percentages differ
    // within each area, so two swapped kinds would be noticed.
    scales.ApplyEffectScales({{16, 20},
                              {12, 20},
                              {1, 5},
                              {3, 30},
                              {8, 40},
                              {9, 15},
                              {10, 25},
                              {11, 7},
                              {13, 9},
                              {4, 11},
                              {5, 13},
                              {2, 99},
                              {6, 99},
                              {7, 99},
                              {14, 99},
                              {15, 99}});
    EXPECT_DOUBLE_EQ(scales.Elevator.CostScale, 0.8);
    EXPECT_DOUBLE_EQ(scales.Elevator.LoadScale, 1.2);
    EXPECT_DOUBLE_EQ(scales.Elevator.SpeedScale, 1.07);
    EXPECT_DOUBLE_EQ(scales.Elevator.LoadingSpeedScale, 1.09);
    EXPECT_DOUBLE_EQ(scales.Warehouse.WalkingSpeedScale, 1.05);
    EXPECT_DOUBLE_EQ(scales.Warehouse.CostScale, 0.7);
    EXPECT_DOUBLE_EQ(scales.Warehouse.LoadingSpeedScale, 1.11);
    EXPECT_DOUBLE_EQ(scales.Warehouse.LoadScale, 1.13);
    EXPECT_DOUBLE_EQ(scales.Shafts.MiningSpeedScale, 1.4);
    EXPECT_DOUBLE_EQ(scales.Shafts.WalkingSpeedScale, 1.15);
    EXPECT_DOUBLE_EQ(scales.Shafts.CostScale, 0.75);
    // Kinds without an economy effect, and the capacity scales, keep 1.
    EXPECT_EQ(scales.Shafts.CapacityScale, 1.0);
    EXPECT_EQ(scales.Shafts.CapacityExtraScale, 1.0);

    // A later run with fewer skills puts the missing kinds back to 1; Reset puts everything back.
    scales.ApplyEffectScales({{12, 20}});
    // Scales are replaced, not accumulated: kind 16 is absent from this run and loses its 0.8,
    // while kind 12 stays at 1.2 instead of growing to 1.44.
    EXPECT_EQ(scales.Elevator.CostScale, 1.0);
    EXPECT_DOUBLE_EQ(scales.Elevator.LoadScale, 1.2);
    scales.Reset();
    EXPECT_EQ(scales.Elevator.LoadScale, 1.0);
}

TEST(ResearchScales, CostReductionsStayWithinAHundredPercent) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double percent;
        double costScale;
        double raiseScale;
    };
    // A cost scale is held between 0 and 1, and a raising scale has only the lower bound 0. So 150
    // percent would give a cost scale of -0.5 and ends at 0, while the raising scale reaches 2.5.
    // At -250 percent the raising scale would be -1.5 and ends at 0. Infinity and NaN count as no
    // research, so infinity doesn't make upgrades free.
    for (const Case& c : std::vector<Case>{{150, 0.0, 2.5},
                                           {100, 0.0, 2.0},
                                           {-40, 1.0, 0.6},
                                           {-250, 1.0, 0.0},
                                           {inf, 1.0, 1.0},
                                           {std::numeric_limits<double>::quiet_NaN(), 1.0, 1.0}}) {
        // A fresh object per case, so that no result depends on the case before it.
        ResearchScales scales;
        // The same percentage goes to a cost kind and a raising kind, which shows both rules side
        // by side.
        scales.ApplyEffectScales({{10, c.percent}, {8, c.percent}});
        EXPECT_DOUBLE_EQ(scales.Shafts.CostScale, c.costScale) << c.percent;
        EXPECT_DOUBLE_EQ(scales.Shafts.MiningSpeedScale, c.raiseScale) << c.percent;
    }
}

}  // namespace
}  // namespace deadrock
