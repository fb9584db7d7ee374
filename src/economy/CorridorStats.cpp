/*
 * Supplies the values behind the level stats of a shaft and its miners. Columns read one design
 * value at a given level and, where an effect applies, the manager multiplier and research scale
 * for it; formulas combine other stats and pass the same read kind and level count on to them. A
 * production read thus runs through load and cycle time, then walk and dig time, down to the
 * columns. The shaft's own load and speed stats are answered by the stats of one miner.
 */
#include "economy/CorridorStats.h"

#include "economy/CorridorMinerStats.h"
#include "economy/CorridorModel.h"
#include "economy/RateMath.h"

namespace deadrock {

// A miner holds no level of its own, so a change to the shaft's level reaches all its miners at
// once.
int32_t CorridorMinerColumnBase::Level(const Owner& miner) {
    return miner.Model().Level;
}
int32_t CorridorMinerColumnBase::MaxLevel(const Owner& miner) {
    return miner.Model().MaxLevel();
}

double CorridorCapacityColumn::At(const Owner& miner, int32_t level) {
    const CorridorModel& shaft = miner.Model();
    return shaft.Tier().Capacity(level) * shaft.Factors().ShaftFactor();
}
double CorridorCapacityColumn::Multiplier(const Owner& miner) {
    return miner.Model().Effect().LoadMultiplier();
}
double CorridorCapacityColumn::Scale(const Owner& miner) {
    return miner.Model().Effect().Scales().CapacityScale;
}
// Of the miner columns, only capacity supplies this second research scale.
double CorridorCapacityColumn::ExtraScale(const Owner& miner) {
    return miner.Model().Effect().Scales().CapacityExtraScale;
}

double CorridorMiningSpeedColumn::At(const Owner& miner, int32_t level) {
    const CorridorModel& shaft = miner.Model();
    // The same shaft factor is in the capacity, so it cancels out of the base dig time: a higher
    // factor means more load per cycle, not a shorter cycle.
    return shaft.Tier().GainPerSec(level) * shaft.Factors().ShaftFactor();
}
double CorridorMiningSpeedColumn::Multiplier(const Owner& miner) {
    return miner.Model().Effect().MiningSpeedMultiplier();
}
double CorridorMiningSpeedColumn::Scale(const Owner& miner) {
    return miner.Model().Effect().Scales().MiningSpeedScale;
}

// The shaft factor is left out: it does not change how fast miners walk.
double CorridorWalkingSpeedColumn::At(const Owner& miner, int32_t level) {
    return static_cast<double>(miner.Model().Tier().WalkingSpeed(level));
}
double CorridorWalkingSpeedColumn::Multiplier(const Owner& miner) {
    return miner.Model().Effect().WalkingSpeedMultiplier();
}
double CorridorWalkingSpeedColumn::Scale(const Owner& miner) {
    return miner.Model().Effect().Scales().WalkingSpeedScale;
}

double CorridorWalkTimeFormula::Evaluate(const Owner& miner, StatRead read, int32_t n) {
    const CorridorModel& shaft = miner.Model();
    // The way gets longer with the level, so a read after n levels has to move distance and speed
    // together; other reads keep the current distance.
    const double distance = read == StatRead::After ? shaft.WalkDistanceAfter(n) : shaft.WalkDistance();
    return Ratio(distance, ReadStat(miner.WalkingSpeedStat(), read, n));
}
bool CorridorWalkTimeFormula::HasEffect(const Owner& miner) {
    // The distance depends on the level alone, so only the walking speed can bring in an effect.
    return miner.WalkingSpeedStat().HasEffect();
}

double CorridorDigTimeFormula::Evaluate(const Owner& miner, StatRead read, int32_t n) {
    // The time to dig one full load: 100 at 50 per second takes 2 s. A larger load alone therefore
    // lengthens the cycle.
    return Ratio(ReadStat(miner.LoadStat(), read, n), ReadStat(miner.MiningSpeedStat(), read, n));
}
bool CorridorDigTimeFormula::HasEffect(const Owner& miner) {
    return miner.LoadStat().HasEffect() || miner.MiningSpeedStat().HasEffect();
}

double CorridorCycleTimeFormula::Evaluate(const Owner& miner, StatRead read, int32_t n) {
    // Walk time covers one direction, hence the doubling: 3 s of walking and 2 s of digging make a
    // cycle of 8 s.
    return 2.0 * ReadStat(miner.WalkTimeStat(), read, n) + ReadStat(miner.DigTimeStat(), read, n);
}
bool CorridorCycleTimeFormula::HasEffect(const Owner& miner) {
    return miner.WalkTimeStat().HasEffect() || miner.DigTimeStat().HasEffect();
}

int32_t CorridorColumnBase::Level(const Owner& shaft) {
    return shaft.Level;
}
int32_t CorridorColumnBase::MaxLevel(const Owner& shaft) {
    return shaft.MaxLevel();
}

int32_t CorridorMinerCountColumn::At(const Owner& shaft, int32_t level) {
    return shaft.Tier().Workers(level);
}

double CorridorProductionFormula::Evaluate(const Owner& shaft, StatRead read, int32_t n) {
    const CorridorMinerStats& miner = shaft.MinerStats();
    const double miners = ReadStat(shaft.WorkerCountStat(), read, n);
    // One miner stands for all, as they report equal values: 3 miners with load 100 and a cycle of
    // 8 s give 37.5 per second.
    return miners * Ratio(ReadStat(miner.LoadStat(), read, n), ReadStat(miner.CycleTimeStat(), read, n));
}
bool CorridorProductionFormula::HasEffect(const Owner& shaft) {
    // These three also cover the cycle time, which is built from load, mining speed and walking
    // speed.
    return shaft.LoadStat().HasEffect() || shaft.MiningSpeedStat().HasEffect() ||
           shaft.WalkingSpeedStat().HasEffect();
}

double CorridorCostArea::Cost(const Owner& shaft, int32_t level) {
    // The series' cost without the effect's price factor, which comes in through the calculator.
    return shaft.Tier().Levels().CostAt(level);
}
const BulkUpgradeCalculator& CorridorCostArea::Calculator(const Owner& shaft) {
    return shaft.Calculator();
}

// These targets return references into the shaft's miner stats. Before the first AddMiner they
// lead to the probe set, so they can be read on a shaft without miners.
const LevelStat<double>& CorridorLoadTarget::Get(const Owner& shaft) {
    return shaft.MinerStats().LoadStat();
}
const LevelStat<double>& CorridorMiningSpeedTarget::Get(const Owner& shaft) {
    return shaft.MinerStats().MiningSpeedStat();
}
const LevelStat<double>& CorridorWalkingSpeedTarget::Get(const Owner& shaft) {
    return shaft.MinerStats().WalkingSpeedStat();
}

}  // namespace deadrock
