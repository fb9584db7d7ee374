#pragma once

#include <cstdint>

#include "economy/DerivedStat.h"
#include "economy/TableStat.h"
#include "economy/UpgradeCostStat.h"

// The elevator's stats, as instances of the generic stat kinds (owner: the elevator model).
namespace deadrock {

class ElevatorModel;
class BulkUpgradeCalculator;

struct ElevatorColumnBase {
    using Owner = ElevatorModel;
    static int32_t Level(const Owner& elevator);
    static int32_t MaxLevel(const Owner& elevator);
};

struct ElevatorLoadColumn : ElevatorColumnBase {  // capacity x elevator factor
    static double At(const Owner& elevator, int32_t level);
    static double Multiplier(const Owner& elevator);
    static double Scale(const Owner& elevator);
    static double ExtraScale(const Owner& elevator) { return Scale(elevator); }
};

struct ElevatorLoadingSpeedColumn : ElevatorColumnBase {  // loadingSpeed x elevator factor
    static double At(const Owner& elevator, int32_t level);
    static double Multiplier(const Owner& elevator);
    static double Scale(const Owner& elevator);
    static double ExtraScale(const Owner& elevator) { return Scale(elevator); }
};

struct ElevatorSpeedColumn : ElevatorColumnBase {  // shafts per second, no factor
    static double At(const Owner& elevator, int32_t level);
    static double Multiplier(const Owner& elevator);
    static double Scale(const Owner& elevator);
    static double ExtraScale(const Owner& elevator) { return Scale(elevator); }
};

struct ElevatorCostArea : ElevatorColumnBase {
    static double Cost(const Owner& elevator, int32_t level);
    static const BulkUpgradeCalculator& Calculator(const Owner& elevator);
};

// One cabin's rate: a full load over a trip down and back past the open shafts plus loading and
// unloading it.
struct ElevatorTransportFormula : ElevatorColumnBase {
    static double Compute(double load, double loadingSpeed, double speed, int32_t openShafts);
    static double Evaluate(const Owner& elevator, StatRead read, int32_t n);
    static bool HasEffect(const Owner& elevator);
};

using ElevatorLoadStat = TableStat<ElevatorLoadColumn>;
using ElevatorLoadingSpeedStat = TableStat<ElevatorLoadingSpeedColumn>;
using ElevatorSpeedStat = TableStat<ElevatorSpeedColumn>;
using ElevatorUpgradeCostStat = UpgradeCostStat<ElevatorCostArea>;
using ElevatorTransportStat = DerivedStat<ElevatorTransportFormula>;

}  // namespace deadrock
