/*
 * Describes each warehouse stat as a stateless struct of static functions and binds it to a
 * generic stat template through the aliases at the end. The templates find the functions by name
 * at compile time, so names and signatures must match what each template calls. Values flow from
 * the table columns through walk time and trip rate to the transport total of the area, while the
 * area's load and speeds forward to the stats of one transporter.
 */
#pragma once

#include <cstdint>

#include "economy/CountStat.h"
#include "economy/DerivedStat.h"
#include "economy/ForwardingStat.h"
#include "economy/TableStat.h"
#include "economy/UpgradeCostStat.h"

// The stats of the warehouse and of its transporters, as instances of the generic stat kinds.
namespace deadrock {

// The model and transporter headers include this one, so it can only declare their types; bodies
// that look inside them belong in the source file.
class WarehouseModel;
class WarehouseTransporter;
class BulkUpgradeCalculator;

// Columns and formulas of one transporter's stats (owner: the transporter; level: the warehouse's).
struct TransporterColumnBase {
    using Owner = WarehouseTransporter;
    // Transporters hold no level of their own, so one warehouse upgrade moves them all.
    static int32_t Level(const Owner& transporter);
    static int32_t MaxLevel(const Owner& transporter);
};

struct WarehouseTransporterLoadColumn : TransporterColumnBase {  // capacity x warehouse factor
    static double At(const Owner& transporter, int32_t level);
    static double Multiplier(const Owner& transporter);
    static double Scale(const Owner& transporter);
    // Equal to Scale, so that research also lifts the base part: x 100, multiplier 2 and scale 1.5
    // give 100 + 150 + 50 = 300.
    static double ExtraScale(const Owner& transporter) { return Scale(transporter); }
};

struct TransporterLoadingSpeedColumn : TransporterColumnBase {  // loadingSpeed x warehouse factor
    static double At(const Owner& transporter, int32_t level);
    static double Multiplier(const Owner& transporter);
    static double Scale(const Owner& transporter);
    // The extra counts only while the bonus is positive, so research alone, with the multiplier at
    // 1, leaves the speed unchanged.
    static double ExtraScale(const Owner& transporter) { return Scale(transporter); }
};

struct TransporterWalkingSpeedColumn : TransporterColumnBase {  // walkingSpeed, no factor
    static double At(const Owner& transporter, int32_t level);
    static double Multiplier(const Owner& transporter);
    static double Scale(const Owner& transporter);
    static double ExtraScale(const Owner& transporter) { return Scale(transporter); }
};

// A smaller value is better here: a bonus on walking speed lowers the time.
struct TransporterWalkTimeFormula : TransporterColumnBase {  // walk distance / walking speed
    static double Compute(double distance, double speed);
    static double Evaluate(const Owner& transporter, StatRead read, int32_t n);
    static bool HasEffect(const Owner& transporter);
};

// Ore per second of one full trip: walk there and back, load and unload.
struct WarehouseTransporterRateFormula : TransporterColumnBase {
    // Takes the time of one way and the load of one trip; the doubling for the way back and for
    // unloading happens inside.
    static double Compute(double walkTime, double load, double loadingSpeed);
    static double Evaluate(const Owner& transporter, StatRead read, int32_t n);
    static bool HasEffect(const Owner& transporter);
};

// Columns and formulas of the warehouse's own stats (owner: the warehouse model).
struct WarehouseColumnBase {
    using Owner = WarehouseModel;
    static int32_t Level(const Owner& warehouse);
    static int32_t MaxLevel(const Owner& warehouse);
};

// Depends on the level alone, so it offers no multiplier or scale.
struct WarehouseTransporterCountColumn : WarehouseColumnBase {
    static int32_t At(const Owner& warehouse, int32_t level);
};

// The count comes from the design table and not from the transporters created in the model, so the
// total is right before any have been added.
struct WarehouseTransportFormula : WarehouseColumnBase {  // transporters x rate of one
    static double Compute(double count, double rate) { return count * rate; }
    static double Evaluate(const Owner& warehouse, StatRead read, int32_t n);
    static bool HasEffect(const Owner& warehouse);
};

// Cost serves single levels; the price of several levels comes from the calculator.
struct WarehouseCostArea : WarehouseColumnBase {
    static double Cost(const Owner& warehouse, int32_t level);
    static const BulkUpgradeCalculator& Calculator(const Owner& warehouse);
};

// Leads to the stat of one transporter, so the area's load is that of a single trip and not a sum.
struct WarehouseLoadTarget : WarehouseColumnBase {
    static const LevelStat<double>& Get(const Owner& warehouse);
};
struct WarehouseLoadingSpeedTarget : WarehouseColumnBase {
    static const LevelStat<double>& Get(const Owner& warehouse);
};
struct WarehouseWalkingSpeedTarget : WarehouseColumnBase {
    static const LevelStat<double>& Get(const Owner& warehouse);
};

using WarehouseTransporterLoadStat = TableStat<WarehouseTransporterLoadColumn>;
using TransporterLoadingSpeedStat = TableStat<TransporterLoadingSpeedColumn>;
using TransporterWalkingSpeedStat = TableStat<TransporterWalkingSpeedColumn>;
using TransporterWalkTimeStat = DerivedStat<TransporterWalkTimeFormula>;
using WarehouseTransporterRateStat = DerivedStat<WarehouseTransporterRateFormula>;
using WarehouseLoadStat = ForwardingStat<WarehouseLoadTarget>;
using WarehouseAreaLoadingSpeedStat = ForwardingStat<WarehouseLoadingSpeedTarget>;
using WarehouseWalkingSpeedStat = ForwardingStat<WarehouseWalkingSpeedTarget>;
using WarehouseTransporterCountStat = CountStat<WarehouseTransporterCountColumn>;
using WarehouseTransportStat = DerivedStat<WarehouseTransportFormula>;
using WarehouseUpgradeCostStat = UpgradeCostStat<WarehouseCostArea>;

}  // namespace deadrock
