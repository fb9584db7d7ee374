#pragma once

#include <cstdint>
#include <vector>

#include "core/data/tables/CorridorEntity.h"
#include "economy/LevelSeries.h"

namespace deadrock {

// The design rows of one shaft number, by level.
class CorridorTier {
public:
    CorridorTier() = default;
    // `rows` are this tier's rows in level order (entry i is level i + 1).
    explicit CorridorTier(const std::vector<const CorridorEntity::Param*>& rows);

    const LevelSeries& Levels() const { return levels_; }
    int32_t MaxLevel() const { return levels_.MaxLevel(); }
    bool Empty() const { return levels_.MaxLevel() < 1; }

    int32_t Workers(int32_t level) const { return workers_[levels_.Index(level)]; }
    double GainPerSec(int32_t level) const { return gainPerSec_[levels_.Index(level)]; }
    double Capacity(int32_t level) const { return capacity_[levels_.Index(level)]; }
    int32_t WalkingSpeed(int32_t level) const { return walkingSpeed_[levels_.Index(level)]; }

private:
    LevelSeries levels_;
    // Index 0 is a neutral entry for an empty tier.
    std::vector<int32_t> workers_{0};
    std::vector<double> gainPerSec_{0.0};
    std::vector<double> capacity_{0.0};
    std::vector<int32_t> walkingSpeed_{0};
};

}  // namespace deadrock
