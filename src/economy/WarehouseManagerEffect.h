#pragma once

#include "economy/AreaEffectBonus.h"
#include "economy/ResearchScales.h"
#include "economy/WarehouseEffectTable.h"

namespace deadrock {

// The effect of the warehouse manager's running skill on the warehouse's stats; the neutral source
// (kind -1) leaves every stat unchanged. Multipliers are read from the table on every call.
class WarehouseManagerEffect final : public AreaEffectBonus {
public:
    WarehouseManagerEffect(const WarehouseEffectTable& table, const WarehouseEffectScales& scales,
                           int32_t kind, int32_t managerId)
        : table_(table), scales_(scales), kind_(kind), managerId_(managerId) {}

    double CostMultiplier() const override { return table_.CostMultiplier(kind_, managerId_); }
    double CostScale() const override { return scales_.CostScale; }
    int32_t Kind() const override { return kind_; }
    int32_t ManagerId() const { return managerId_; }

    double WalkingSpeedMultiplier() const { return table_.WalkingSpeedMultiplier(kind_, managerId_); }
    double LoadingSpeedMultiplier() const { return table_.LoadingSpeedMultiplier(kind_, managerId_); }
    double LoadMultiplier() const { return table_.LoadMultiplier(kind_, managerId_); }

    double WalkingSpeedBonus(double v) const {
        return (WalkingSpeedMultiplier() * v - v) * scales_.WalkingSpeedScale;
    }
    double CostBonus(double v) const { return (CostMultiplier() * v - v) * scales_.CostScale; }
    double LoadingSpeedBonus(double v) const {
        return (LoadingSpeedMultiplier() * v - v) * scales_.LoadingSpeedScale;
    }
    double LoadBonus(double v) const { return (LoadMultiplier() * v - v) * scales_.LoadScale; }

    const WarehouseEffectScales& Scales() const { return scales_; }

private:
    const WarehouseEffectTable& table_;
    const WarehouseEffectScales& scales_;
    int32_t kind_;
    int32_t managerId_;
};

}  // namespace deadrock
