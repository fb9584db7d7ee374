/*
 * Supplies the generic stat templates with shaft and miner behaviour through structs of static
 * functions that hold no data. A stat object keeps a reference to its owner and passes it to these
 * functions on each read. Table columns look up a value at a level, formulas combine other stats
 * of the same owner, and forwarding targets lead from a shaft stat to another stat object.
 */
#pragma once

#include <cstdint>

#include "economy/CountStat.h"
#include "economy/DerivedStat.h"
#include "economy/ForwardingStat.h"
#include "economy/TableStat.h"
#include "economy/UpgradeCostStat.h"

// The stats of a mine shaft and of its miners, as instances of the generic stat kinds.
namespace deadrock {

// Forward declarations are enough here, since the functions below only take or pass on references;
// the inline ExtraScale bodies never look inside the miner.
class CorridorModel;
class CorridorMinerStats;
class BulkUpgradeCalculator;

// Columns and formulas of one miner's stats (owner: the miner's stats; level: the shaft's).
struct CorridorMinerColumnBase {
    using Owner = CorridorMinerStats;
    // The columns and formulas of a miner inherit this pair, so they all share one level and one
    // upper limit.
    static int32_t Level(const Owner& miner);
    static int32_t MaxLevel(const Owner& miner);
};

struct CorridorCapacityColumn : CorridorMinerColumnBase {
    static double At(const Owner& miner, int32_t level);  // capacity x shaft factor
    static double Multiplier(const Owner& miner);
    static double Scale(const Owner& miner);
    // Declared apart from Scale, unlike in the two speed columns, so a change to Scale does not
    // carry over here by itself.
    static double ExtraScale(const Owner& miner);
};

struct CorridorMiningSpeedColumn : CorridorMinerColumnBase {
    static double At(const Owner& miner, int32_t level);  // gainPerSec x shaft factor
    static double Multiplier(const Owner& miner);
    static double Scale(const Owner& miner);
    static double ExtraScale(const Owner& miner) { return Scale(miner); }
};

struct CorridorWalkingSpeedColumn : CorridorMinerColumnBase {
    static double At(const Owner& miner, int32_t level);  // walkingSpeed, no factor
    static double Multiplier(const Owner& miner);
    static double Scale(const Owner& miner);
    static double ExtraScale(const Owner& miner) { return Scale(miner); }
};

struct CorridorWalkTimeFormula : CorridorMinerColumnBase {  // walk distance / walking speed
    // DerivedStat passes n = 0 for base and current reads. For a preview it answers -1 itself when
    // n is outside the range, so this runs only with an accepted n.
    static double Evaluate(const Owner& miner, StatRead read, int32_t n);
    static bool HasEffect(const Owner& miner);
};

struct CorridorDigTimeFormula : CorridorMinerColumnBase {  // load / mining speed
    static double Evaluate(const Owner& miner, StatRead read, int32_t n);
    static bool HasEffect(const Owner& miner);
};

struct CorridorCycleTimeFormula : CorridorMinerColumnBase {  // 2 x walk time + dig time
    static double Evaluate(const Owner& miner, StatRead read, int32_t n);
    static bool HasEffect(const Owner& miner);
};

// Columns and formulas of the shaft's own stats (owner: the shaft model).
struct CorridorColumnBase {
    using Owner = CorridorModel;
    static int32_t Level(const Owner& shaft);
    static int32_t MaxLevel(const Owner& shaft);
};

struct CorridorMinerCountColumn : CorridorColumnBase {
    // Whole numbers, because CountStat returns the result unchanged as both base and current
    // value.
    static int32_t At(const Owner& shaft, int32_t level);
};

struct CorridorProductionFormula : CorridorColumnBase {  // miners x load / cycle time
    static double Evaluate(const Owner& shaft, StatRead read, int32_t n);
    static bool HasEffect(const Owner& shaft);
};

struct CorridorCostArea : CorridorColumnBase {
    static double Cost(const Owner& shaft, int32_t level);
    static const BulkUpgradeCalculator& Calculator(const Owner& shaft);
};

struct CorridorLoadTarget : CorridorColumnBase {
    // ForwardingStat calls this anew for each read and keeps no reference. It takes Level from the
    // shaft, but MaxLevel and the values from the stat returned here.
    static const LevelStat<double>& Get(const Owner& shaft);
};
struct CorridorMiningSpeedTarget : CorridorColumnBase {
    static const LevelStat<double>& Get(const Owner& shaft);
};
struct CorridorWalkingSpeedTarget : CorridorColumnBase {
    static const LevelStat<double>& Get(const Owner& shaft);
};

using CorridorWorkerCapacityStat = TableStat<CorridorCapacityColumn>;
using CorridorMinerMiningSpeedStat = TableStat<CorridorMiningSpeedColumn>;
using CorridorMinerWalkingSpeedStat = TableStat<CorridorWalkingSpeedColumn>;
using CorridorWalkTimeStat = DerivedStat<CorridorWalkTimeFormula>;
using CorridorDigTimeStat = DerivedStat<CorridorDigTimeFormula>;
using CorridorCycleTimeStat = DerivedStat<CorridorCycleTimeFormula>;
using CorridorLoadStat = ForwardingStat<CorridorLoadTarget>;
using CorridorMiningSpeedStat = ForwardingStat<CorridorMiningSpeedTarget>;
using CorridorWalkingSpeedStat = ForwardingStat<CorridorWalkingSpeedTarget>;
using CorridorMinerCountStat = CountStat<CorridorMinerCountColumn>;
using CorridorProductionStat = DerivedStat<CorridorProductionFormula>;
using CorridorUpgradeCostStat = UpgradeCostStat<CorridorCostArea>;

}  // namespace deadrock
