#pragma once

#include <cstdint>
#include <vector>

#include "core/data/tables/ElevatorEntity.h"
#include "economy/LevelSeries.h"
#include "economy/ProductionFactors.h"

namespace deadrock {

// The elevator design table by level, built once and shared by every mine. Load and loading speed are
// capacities and take the mine's elevator factor; speed (shafts per second) and costs do not.
class ElevatorLevelData {
public:
    static constexpr int32_t kMaxLevel = 2400;

    ElevatorLevelData() = default;
    explicit ElevatorLevelData(const ElevatorEntity& table);

    const LevelSeries& Levels() const { return levels_; }
    int32_t MaxLevel() const { return levels_.MaxLevel(); }

    double CostAt(int32_t level) const { return levels_.CostAt(level); }
    double LoadAt(int32_t level, const ProductionFactors& f) const {
        return capacity_[levels_.Index(level)] * f.ElevatorFactor();
    }
    double SpeedAt(int32_t level) const { return speed_[levels_.Index(level)]; }
    double LoadingSpeedAt(int32_t level, const ProductionFactors& f) const {
        return loadingSpeed_[levels_.Index(level)] * f.ElevatorFactor();
    }

private:
    LevelSeries levels_;
    std::vector<double> speed_{0.0};
    std::vector<double> capacity_{0.0};
    std::vector<double> loadingSpeed_{0.0};
};

}  // namespace deadrock
