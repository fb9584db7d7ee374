/*
 * Computes shaft production rates straight from the design table and the shaft factor, leaving
 * manager effects out. The total and the single-shaft query both go through RateOf, which works
 * out one miner's cycle and multiplies that miner's rate by the worker count.
 */
#include "economy/CorridorProduction.h"

#include <algorithm>

#include "economy/RateMath.h"

namespace deadrock {

double CorridorProduction::TotalRate(bool includeUnmanaged) const {
    double total = 0.0;
    for (const auto& [number, shaft] : corridors_) {
        if (shaft->IsOpen && (includeUnmanaged || shaft->HasManager)) {
            total += RateOf(*shaft);
        }
    }
    return total;
}

double CorridorProduction::CorridorRate(int32_t shaftNumber, int32_t extraLevels) const {
    const auto it = corridors_.find(shaftNumber);
    return it == corridors_.end() ? 0.0 : RateOf(*it->second, extraLevels);
}

// The same arithmetic, in the same order, as the shaft's production stat without a manager effect.
double CorridorProduction::RateOf(const CorridorModel& shaft, int32_t extraLevels) {
    // Widened to 64 bits so that a large extraLevels cannot overflow; a negative one counts as 0.
    const int64_t wanted = static_cast<int64_t>(shaft.Level) + std::max(0, extraLevels);
    const int32_t level =
        static_cast<int32_t>(std::min<int64_t>(wanted, std::max(shaft.Level, shaft.MaxLevel())));
    const CorridorTier& tier = shaft.Tier();
    const double shaftFactor = shaft.Factors().ShaftFactor();
    const double capacity = tier.Capacity(level) * shaftFactor;
    const double miningSpeed = tier.GainPerSec(level) * shaftFactor;
    const double walkingSpeed = static_cast<double>(tier.WalkingSpeed(level));
    const double walkDistance = shaft.WalkDistanceAfter(level - shaft.Level);
    // The way is walked twice per cycle: distance 6 at speed 2 takes 6 s, capacity 100 at 50 per
    // second takes 2 s, so one miner yields 100 / 8 = 12.5.
    const double cycleTime = 2.0 * Ratio(walkDistance, walkingSpeed) + Ratio(capacity, miningSpeed);
    const double miners = static_cast<double>(tier.Workers(level));
    return miners * Ratio(capacity, cycleTime);
}

}  // namespace deadrock
