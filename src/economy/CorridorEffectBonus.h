#pragma once

#include "economy/AreaEffectBonus.h"
#include "economy/ManagerEffectTable.h"
#include "economy/ResearchScales.h"

namespace deadrock {

// The effect of a shaft manager's running skill on the shaft's stats; the neutral source (kind -1) leaves
// every stat unchanged. Multipliers are read from the table on every call.
class CorridorEffectBonus final : public AreaEffectBonus {
public:
    CorridorEffectBonus(const ManagerEffectTable& table, const GlobalMultipliers& scales, int32_t kind,
                        int32_t managerId)
        : table_(table), scales_(scales), kind_(kind), managerId_(managerId) {}

    double CostMultiplier() const override { return table_.CostMultiplier(kind_, managerId_); }
    double CostScale() const override { return scales_.CostScale; }
    int32_t Kind() const override { return kind_; }
    int32_t ManagerId() const { return managerId_; }

    double MiningSpeedMultiplier() const { return table_.MiningSpeedMultiplier(kind_, managerId_); }
    double WalkingSpeedMultiplier() const { return table_.WalkingSpeedMultiplier(kind_, managerId_); }
    double LoadMultiplier() const { return table_.LoadMultiplier(kind_, managerId_); }
    // The speed-up of the digging animation.
    double ScaledMultiplier() const { return MiningSpeedMultiplier() * scales_.MiningSpeedScale; }

    double MiningSpeedBonus(double v) const {
        return (MiningSpeedMultiplier() * v - v) * scales_.MiningSpeedScale;
    }
    double WalkingSpeedBonus(double v) const {
        return (WalkingSpeedMultiplier() * v - v) * scales_.WalkingSpeedScale;
    }
    double CostBonus(double v) const { return (CostMultiplier() * v - v) * scales_.CostScale; }
    double LoadBonus(double v) const { return (LoadMultiplier() * v - v) * scales_.CapacityScale; }

    const GlobalMultipliers& Scales() const { return scales_; }

private:
    const ManagerEffectTable& table_;
    const GlobalMultipliers& scales_;
    int32_t kind_;
    int32_t managerId_;
};

}  // namespace deadrock
