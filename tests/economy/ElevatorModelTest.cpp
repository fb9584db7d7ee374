/*
 * Checks the elevator model alone, wired to its level table, mine factors, manager effects and
 * research scales without a mine around it. The model answers questions about levels, milestones
 * and travel times, and offers its figures as stats with a base value and a value that includes
 * the manager's effect. Transport is computed from load, loading speed, speed and the number of
 * shafts, which comes from a provider function. Tests change the level, effect, scales, factors or
 * provider and read the same stats again, so these must follow the current state.
 */
#include "economy/ElevatorModel.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "EconomyFixtures.h"
#include "economy/ElevatorLevelData.h"
#include "economy/ElevatorManagerEffectTable.h"
#include "economy/ManagerMultipliers.h"
#include "economy/MineProductionFactors.h"
#include "economy/ResearchScales.h"

namespace deadrock {
namespace {

using testing::MakeElevator;
using testing::MakeManagers;

// Managers: 0 kind 12 x1.5, 1 kind 16 x0.8, 2 kind 10 x0.5 (a shaft kind), 3 kind 11 x2.
struct ElevatorRig {
    explicit ElevatorRig(const ElevatorEntity& table)
        : data(table),
          managers(MakeManagers({{12, 1.5}, {16, 0.8}, {10, 0.5}, {11, 2.0}})),
          effects(managers),
          elevator(data, factors, effects, scales.Elevator) {}

    // Members are initialised in the order of declaration, whatever the initialiser list says. The
    // effects need the managers, and the elevator takes the rest of the rig, so it has to stay
    // last.
    ElevatorLevelData data;
    ManagerMultipliers managers;
    ElevatorManagerEffectTable effects;
    MineProductionFactors factors;
    ResearchScales scales;
    ElevatorModel elevator;
};

TEST(ElevatorModel, AnswersLevelQuestionsUpToTheMaximum) {
    // With a reward equal to the level, a sum shows exactly which levels were counted.
    ElevatorRig rig(MakeElevator(2400, [](ElevatorEntity::Param& row) { row.reward = row.level; }));
    ElevatorModel& elevator = rig.elevator;
    EXPECT_EQ(elevator.MaxLevel(), 2400);
    EXPECT_EQ(elevator.Level, 1);
    EXPECT_EQ(elevator.CurrentStop, 1);
    // Level 1 is no milestone row, but it serves as the start of the first stretch.
    EXPECT_EQ(elevator.PreviousMilestone(), 1);
    EXPECT_EQ(elevator.NextMilestone(), 50);
    EXPECT_EQ(elevator.NextMilestoneReward(), 50.0);
    EXPECT_EQ(elevator.RewardForLevels(10, 0), 0.0);
    // A start level below the table gives no reward, even though some of the five levels counted
    // from there would exist.
    EXPECT_EQ(elevator.RewardForLevels(-1, 5), 0.0);
    // The start level itself is not paid again: three levels from 10 are 11, 12 and 13.
    EXPECT_EQ(elevator.RewardForLevels(10, 3), 11.0 + 12.0 + 13.0);
    elevator.Level = 2380;
    // Only 2400 - 2380 = 20 levels are left, so a request for 50 is cut to that.
    EXPECT_EQ(elevator.ClampLevelCount(50), 20);
    elevator.Level = 2400;
    EXPECT_TRUE(elevator.IsMaxLevel());
    // At the top 0 means that no milestone follows, and the progress reads as complete.
    EXPECT_EQ(elevator.NextMilestone(), 0);
    EXPECT_EQ(elevator.NextMilestoneReward(), 0.0);
    EXPECT_EQ(elevator.MilestoneProgress(), 1.0);
    EXPECT_EQ(elevator.LevelsAffordable(1e300), 0);
}

TEST(ElevatorModel, TimesTheCabinBySpeed) {
    ElevatorRig rig(MakeElevator(100, [](ElevatorEntity::Param& row) { row.speed = 4.0; }));
    ElevatorModel& elevator = rig.elevator;
    EXPECT_EQ(elevator.TimePerShaft(), 0.25);
    elevator.CurrentStop = 6;
    // Six stops at 1 / 4 each make 1.5.
    EXPECT_EQ(elevator.ReturnTime(), 1.5);
    elevator.CurrentStop = 0;
    EXPECT_EQ(elevator.ReturnTime(), 0.0);
    // Manager 3 doubles the speed to 8, so a shaft takes 0.125 and six take 0.75.
    elevator.SetEffectBonus(11, 3);
    elevator.CurrentStop = 6;
    EXPECT_EQ(elevator.TravelTime(), 0.75);
}

TEST(ElevatorModel, ManagerEffectsReachOnlyTheirStat) {
    ElevatorRig rig(MakeElevator(2400));
    ElevatorModel& elevator = rig.elevator;
    elevator.Level = 100;
    elevator.SetShaftCountProvider([] { return 5; });
    // The stats are kept by address and read again after each change of effect, so a stat must not
    // be a snapshot.
    const std::vector<const LevelStat<double>*> stats = {&elevator.LoadStat(), &elevator.LoadingSpeedStat(),
                                                         &elevator.SpeedStat(), &elevator.TransportStat(),
                                                         &elevator.UpgradeCostStat()};
    // Research scales strengthen a manager's effect; without one they change nothing, not even the
    // upgrade cost.
    rig.scales.ApplyEffectScales({{12, 20}, {16, 50}, {11, 10}, {13, 10}});
    for (const LevelStat<double>* stat : stats) {
        EXPECT_EQ(stat->Value(), stat->BaseValue());
        EXPECT_FALSE(stat->HasEffect());
    }
    // Levels 101 to 122 cost 49,060 together at 20 per level number, so this budget ends in the
    // middle of the table and not at its end.
    const int32_t affordableBefore = elevator.LevelsAffordable(50'000.0);

    elevator.SetEffectBonus(12, 0);  // load x1.5 with load scale 1.2
    // The base value leaves out the effect, so it is still the plain load after the manager has
    // been set.
    const double load = elevator.LoadStat().BaseValue();
    EXPECT_DOUBLE_EQ(elevator.LoadStat().Value(), load * 1.5 * 1.2);
    EXPECT_EQ(elevator.SpeedStat().Value(), elevator.SpeedStat().BaseValue());
    // Transport doesn't grow by the full 1.8, because a larger load also takes longer to handle:
    // 5000 / (6 + 4) = 500 becomes 9000 / (6 + 7.2), about 682.
    EXPECT_DOUBLE_EQ(elevator.TransportStat().Value(),
                     ElevatorTransportFormula::Compute(load * 1.8, elevator.LoadingSpeedStat().Value(),
                                                       elevator.SpeedStat().Value(), 5));
    EXPECT_TRUE(elevator.TransportStat().HasEffect());
    EXPECT_GT(elevator.TransportStat().EffectBonus(), 0.0);
    EXPECT_EQ(elevator.LevelsAffordable(50'000.0), affordableBefore);

    elevator.SetEffectBonus(16, 1);  // cost x0.8, and the research scale 0.5 on top
    EXPECT_GE(elevator.LevelsAffordable(50'000.0), affordableBefore);
    // The value is the total price of levels 101 to 103, not the price of the last one: 6120 * 0.8
    // * 0.5 = 2448. The load effect set before is replaced.
    EXPECT_DOUBLE_EQ(elevator.UpgradeCostStat().ValueAfterLevels(3), (2020.0 + 2040.0 + 2060.0) * 0.4);

    elevator.SetEffectBonus(10, 2);  // a shaft kind does nothing here
    for (const LevelStat<double>* stat : stats) {
        EXPECT_EQ(stat->Value(), stat->BaseValue());
    }
    EXPECT_EQ(elevator.LevelsAffordable(50'000.0), affordableBefore);
}

TEST(ElevatorModel, TransportCountsTheShaftsTheProviderReports) {
    ElevatorRig rig(MakeElevator(10, [](ElevatorEntity::Param& row) {
        row.capacity = 100;
        row.loadingSpeed = 50;
        row.speed = 2;
    }));
    ElevatorModel& elevator = rig.elevator;
    // load / (2 * (shafts + 1) / speed + 2 * load / loadingSpeed)
    EXPECT_DOUBLE_EQ(elevator.TransportStat().Value(), 100.0 / (1.0 + 4.0));
    elevator.SetFallbackShaftCountProvider([] { return 3; });
    EXPECT_DOUBLE_EQ(elevator.TransportStat().Value(), 100.0 / (4.0 + 4.0));
    // The main provider takes precedence over the fallback: nine shafts make 2 * 10 / 2 = 10.
    elevator.SetShaftCountProvider([] { return 9; });
    EXPECT_DOUBLE_EQ(elevator.TransportStat().Value(), 100.0 / (10.0 + 4.0));
    // The rows are identical here, so two more levels change nothing. Ten more from level 1 would
    // pass the table's end, which is answered with -1.
    EXPECT_DOUBLE_EQ(elevator.TransportStat().ValueAfterLevels(2), 100.0 / (10.0 + 4.0));
    EXPECT_EQ(elevator.TransportStat().ValueAfterLevels(10), -1.0);
    // A negative count becomes 0 and doesn't bring the fallback into play; an empty function does.
    elevator.SetShaftCountProvider([] { return -7; });
    EXPECT_EQ(elevator.OpenShaftCount(), 0);
    elevator.SetShaftCountProvider({});
    EXPECT_EQ(elevator.OpenShaftCount(), 3);
    // The factor doubles the finished rate from 12.5 to 25. Doubling the load instead would
    // lengthen the loading to 8 and give 200 / 12.
    rig.factors.elevatorCollectibleFactor = 2.0;
    EXPECT_DOUBLE_EQ(elevator.TransportStat().Value(), 200.0 / (4.0 + 4.0));
}

TEST(ElevatorModel, ZeroInputsGiveZeroTransport) {
    ElevatorRig rig(MakeElevator(10, [](ElevatorEntity::Param& row) {
        row.capacity = 0;
        row.loadingSpeed = 0;
        row.speed = 0;
    }));
    // Both time terms would divide by zero here, and the result must be 0 instead of NaN.
    EXPECT_EQ(rig.elevator.TransportStat().Value(), 0.0);
    EXPECT_EQ(ElevatorTransportFormula::Compute(0, 0, 2, 3), 0.0);
    // A load that can't be moved would take forever, so its rate is 0.
    EXPECT_EQ(ElevatorTransportFormula::Compute(10, 0, 2, 3), 0.0);
}

}  // namespace
}  // namespace deadrock
