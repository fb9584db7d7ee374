#pragma once

#include <cstdint>
#include <vector>

#include "core/data/tables/WarehouseEntity.h"
#include "economy/LevelSeries.h"
#include "economy/ProductionFactors.h"

namespace deadrock {

// The warehouse design table by level, built once and shared by every mine. Load and loading speed are
// capacities and take the mine's warehouse factor; walking speed, counts and costs do not.
class WarehouseLevelData {
public:
    static constexpr int32_t kMaxLevel = 2400;
    // The transporters' way between the warehouse and the top storage.
    static constexpr int32_t kWalkDistance = 10;

    WarehouseLevelData() = default;
    explicit WarehouseLevelData(const WarehouseEntity& table);

    const LevelSeries& Levels() const { return levels_; }
    int32_t MaxLevel() const { return levels_.MaxLevel(); }
    int32_t WalkDistance() const { return kWalkDistance; }

    double CostAt(int32_t level) const { return levels_.CostAt(level); }
    int32_t TransportersAt(int32_t level) const { return workers_[levels_.Index(level)]; }
    double LoadAt(int32_t level, const ProductionFactors& f) const {
        return capacity_[levels_.Index(level)] * f.WarehouseFactor();
    }
    int32_t WalkingSpeedAt(int32_t level) const { return walkingSpeed_[levels_.Index(level)]; }
    double LoadingSpeedAt(int32_t level, const ProductionFactors& f) const {
        return loadingSpeed_[levels_.Index(level)] * f.WarehouseFactor();
    }

private:
    LevelSeries levels_;
    std::vector<int32_t> workers_{0};
    std::vector<double> capacity_{0.0};
    std::vector<int32_t> walkingSpeed_{0};
    std::vector<double> loadingSpeed_{0.0};
};

}  // namespace deadrock
