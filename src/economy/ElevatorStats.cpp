/*
 * Connects the elevator's stats to its model: level and factors select table values, while the
 * running effect supplies multipliers and scales. The transport formula then combines the load,
 * loading speed and speed stats into one rate.
 */
#include "economy/ElevatorStats.h"

#include "economy/ElevatorModel.h"
#include "economy/RateMath.h"

namespace deadrock {

int32_t ElevatorColumnBase::Level(const Owner& elevator) {
    return elevator.Level;
}
int32_t ElevatorColumnBase::MaxLevel(const Owner& elevator) {
    return elevator.MaxLevel();
}

double ElevatorLoadColumn::At(const Owner& elevator, int32_t level) {
    return elevator.Table().LoadAt(level, elevator.Factors());
}
double ElevatorLoadColumn::Multiplier(const Owner& elevator) {
    return elevator.Effect().LoadMultiplier();
}
double ElevatorLoadColumn::Scale(const Owner& elevator) {
    return elevator.Effect().Scales().LoadScale;
}

double ElevatorLoadingSpeedColumn::At(const Owner& elevator, int32_t level) {
    return elevator.Table().LoadingSpeedAt(level, elevator.Factors());
}
double ElevatorLoadingSpeedColumn::Multiplier(const Owner& elevator) {
    return elevator.Effect().LoadingSpeedMultiplier();
}
double ElevatorLoadingSpeedColumn::Scale(const Owner& elevator) {
    return elevator.Effect().Scales().LoadingSpeedScale;
}

double ElevatorSpeedColumn::At(const Owner& elevator, int32_t level) {
    return elevator.Table().SpeedAt(level);
}
double ElevatorSpeedColumn::Multiplier(const Owner& elevator) {
    return elevator.Effect().SpeedMultiplier();
}
double ElevatorSpeedColumn::Scale(const Owner& elevator) {
    return elevator.Effect().Scales().SpeedScale;
}

double ElevatorCostArea::Cost(const Owner& elevator, int32_t level) {
    return elevator.Table().CostAt(level);
}
const BulkUpgradeCalculator& ElevatorCostArea::Calculator(const Owner& elevator) {
    return elevator.Calculator();
}

double ElevatorTransportFormula::Compute(double load, double loadingSpeed, double speed, int32_t openShafts) {
    // The extra stop keeps a trip length of 1 even with no open shafts. Widening first keeps the
    // addition from overflowing at the largest int32_t.
    const double stops = static_cast<double>(static_cast<int64_t>(openShafts) + 1);
    // With load 100, loading speed 50, speed 2 and 3 open shafts, the trip takes 2 x 4 / 2 = 4 and
    // handling 2 x 100 / 50 = 4, so the rate is 100 / 8 = 12.5.
    return Ratio(load, 2.0 * Ratio(stops, speed) + 2.0 * Ratio(load, loadingSpeed));
}

// The read mode and n reach the three input stats only; the shaft count is the present one, even
// in a preview.
double ElevatorTransportFormula::Evaluate(const Owner& elevator, StatRead read, int32_t n) {
    return Compute(ReadStat(elevator.LoadStat(), read, n), ReadStat(elevator.LoadingSpeedStat(), read, n),
                   ReadStat(elevator.SpeedStat(), read, n), elevator.OpenShaftCount());
}

bool ElevatorTransportFormula::HasEffect(const Owner& elevator) {
    return elevator.LoadStat().HasEffect() || elevator.LoadingSpeedStat().HasEffect() ||
           elevator.SpeedStat().HasEffect();
}

}  // namespace deadrock
