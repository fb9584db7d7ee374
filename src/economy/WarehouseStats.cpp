/*
 * Supplies the numbers behind the warehouse stats by reading the model afresh on each call.
 * Columns take the base value from the level data and the multiplier and scale from the manager
 * effect. Formulas read other stats through ReadStat with the same read kind and n, so a question
 * about n levels ahead passes from the transport total down to rate, walk time and walking speed.
 * The bodies sit here because they need the complete model and transporter types, which the header
 * only declares.
 */
#include "economy/WarehouseStats.h"

#include "economy/RateMath.h"
#include "economy/WarehouseModel.h"
#include "economy/WarehouseTransporter.h"

namespace deadrock {

int32_t TransporterColumnBase::Level(const Owner& transporter) {
    return transporter.Model().Level;
}
int32_t TransporterColumnBase::MaxLevel(const Owner& transporter) {
    return transporter.Model().MaxLevel();
}

// The factor is already in the base value, so the manager bonus builds on it: capacity 100, factor
// 2, multiplier 3 and scale 1 give 200 + 400 = 600.
double WarehouseTransporterLoadColumn::At(const Owner& transporter, int32_t level) {
    const WarehouseModel& warehouse = transporter.Model();
    return warehouse.Table().LoadAt(level, warehouse.Factors());
}
double WarehouseTransporterLoadColumn::Multiplier(const Owner& transporter) {
    return transporter.Model().Effect().LoadMultiplier();
}
double WarehouseTransporterLoadColumn::Scale(const Owner& transporter) {
    return transporter.Model().Effect().Scales().LoadScale;
}

double TransporterLoadingSpeedColumn::At(const Owner& transporter, int32_t level) {
    const WarehouseModel& warehouse = transporter.Model();
    return warehouse.Table().LoadingSpeedAt(level, warehouse.Factors());
}
double TransporterLoadingSpeedColumn::Multiplier(const Owner& transporter) {
    return transporter.Model().Effect().LoadingSpeedMultiplier();
}
double TransporterLoadingSpeedColumn::Scale(const Owner& transporter) {
    return transporter.Model().Effect().Scales().LoadingSpeedScale;
}

double TransporterWalkingSpeedColumn::At(const Owner& transporter, int32_t level) {
    return static_cast<double>(transporter.Model().Table().WalkingSpeedAt(level));
}
double TransporterWalkingSpeedColumn::Multiplier(const Owner& transporter) {
    return transporter.Model().Effect().WalkingSpeedMultiplier();
}
double TransporterWalkingSpeedColumn::Scale(const Owner& transporter) {
    return transporter.Model().Effect().Scales().WalkingSpeedScale;
}

double TransporterWalkTimeFormula::Compute(double distance, double speed) {
    return Ratio(distance, speed);
}
// The distance does not depend on the level; read and n act on the speed alone.
double TransporterWalkTimeFormula::Evaluate(const Owner& transporter, StatRead read, int32_t n) {
    return Compute(transporter.Model().WalkDistance(), ReadStat(transporter.WalkingSpeed(), read, n));
}
bool TransporterWalkTimeFormula::HasEffect(const Owner& transporter) {
    return transporter.WalkingSpeed().HasEffect();
}

// The load is handled twice and the way walked twice: walk time 3, load 60 and loading speed 20
// give 60 / (6 + 6) = 5.
double WarehouseTransporterRateFormula::Compute(double walkTime, double load, double loadingSpeed) {
    const double handling = Ratio(load + load, loadingSpeed);
    const double walking = walkTime + walkTime;
    return Ratio(load, walking + handling);
}
double WarehouseTransporterRateFormula::Evaluate(const Owner& transporter, StatRead read, int32_t n) {
    return Compute(ReadStat(transporter.WalkTime(), read, n), ReadStat(transporter.LoadCapacity(), read, n),
                   ReadStat(transporter.LoadingSpeed(), read, n));
}
// Walk time needs no check of its own, since walking speed is the only input through which an
// effect reaches it.
bool WarehouseTransporterRateFormula::HasEffect(const Owner& transporter) {
    return transporter.LoadCapacity().HasEffect() || transporter.WalkingSpeed().HasEffect() ||
           transporter.LoadingSpeed().HasEffect();
}

int32_t WarehouseColumnBase::Level(const Owner& warehouse) {
    return warehouse.Level;
}
int32_t WarehouseColumnBase::MaxLevel(const Owner& warehouse) {
    return warehouse.MaxLevel();
}

int32_t WarehouseTransporterCountColumn::At(const Owner& warehouse, int32_t level) {
    return warehouse.Table().TransportersAt(level);
}

// Count and rate are read at the same offset, so a level that adds a transporter raises the
// product together with the new rate.
double WarehouseTransportFormula::Evaluate(const Owner& warehouse, StatRead read, int32_t n) {
    return Compute(ReadStat(warehouse.TransporterCountStat(), read, n),
                   ReadStat(warehouse.FirstTransporter().TransportRate(), read, n));
}
bool WarehouseTransportFormula::HasEffect(const Owner& warehouse) {
    return warehouse.FirstTransporter().TransportRate().HasEffect() ||
           warehouse.TransporterCountStat().HasEffect();
}

// The plain design cost: UpgradeCostStat multiplies it by the price factor, so applying the factor
// here would count it twice.
double WarehouseCostArea::Cost(const Owner& warehouse, int32_t level) {
    return warehouse.Table().CostAt(level);
}
const BulkUpgradeCalculator& WarehouseCostArea::Calculator(const Owner& warehouse) {
    return warehouse.Calculator();
}

// The object behind this reference changes from the model's probe to a real transporter once one
// is added, so it is looked up on each call.
const LevelStat<double>& WarehouseLoadTarget::Get(const Owner& warehouse) {
    return warehouse.FirstTransporter().LoadCapacity();
}
const LevelStat<double>& WarehouseLoadingSpeedTarget::Get(const Owner& warehouse) {
    return warehouse.FirstTransporter().LoadingSpeed();
}
const LevelStat<double>& WarehouseWalkingSpeedTarget::Get(const Owner& warehouse) {
    return warehouse.FirstTransporter().WalkingSpeed();
}

}  // namespace deadrock
