#pragma once

#include "economy/CorridorStats.h"

namespace deadrock {

class CorridorModel;

// The stats of one miner. They depend only on the shaft's level, effect, factors and the research
// scales, so every miner of a shaft reports the same values.
class CorridorMinerStats {
public:
    explicit CorridorMinerStats(const CorridorModel& model) : model_(model) {}
    CorridorMinerStats(const CorridorMinerStats&) = delete;
    CorridorMinerStats& operator=(const CorridorMinerStats&) = delete;

    const CorridorModel& Model() const { return model_; }
    const CorridorWorkerCapacityStat& LoadStat() const { return load_; }
    const CorridorMinerMiningSpeedStat& MiningSpeedStat() const { return miningSpeed_; }
    const CorridorCycleTimeStat& CycleTimeStat() const { return cycleTime_; }
    const CorridorWalkTimeStat& WalkTimeStat() const { return walkTime_; }
    const CorridorDigTimeStat& DigTimeStat() const { return digTime_; }
    const CorridorMinerWalkingSpeedStat& WalkingSpeedStat() const { return walkingSpeed_; }

private:
    const CorridorModel& model_;
    CorridorWorkerCapacityStat load_{*this};
    CorridorMinerMiningSpeedStat miningSpeed_{*this};
    CorridorCycleTimeStat cycleTime_{*this};
    CorridorWalkTimeStat walkTime_{*this};
    CorridorDigTimeStat digTime_{*this};
    CorridorMinerWalkingSpeedStat walkingSpeed_{*this};
};

}  // namespace deadrock
