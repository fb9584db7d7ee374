#pragma once

#include "economy/AreaEffectBonus.h"
#include "economy/ElevatorManagerEffectTable.h"
#include "economy/ResearchScales.h"

namespace deadrock {

// The effect of the elevator manager's running skill on the elevator's stats; the neutral source (kind
// -1) leaves every stat unchanged. Multipliers are read from the table on every call.
class ElevatorEffectBonus final : public AreaEffectBonus {
public:
    ElevatorEffectBonus(const ElevatorManagerEffectTable& table, const ElevatorEffectScales& scales,
                        int32_t kind, int32_t managerId)
        : table_(table), scales_(scales), kind_(kind), managerId_(managerId) {}

    double CostMultiplier() const override { return table_.CostMultiplier(kind_, managerId_); }
    double CostScale() const override { return scales_.CostScale; }
    int32_t Kind() const override { return kind_; }
    int32_t ManagerId() const { return managerId_; }

    double SpeedMultiplier() const { return table_.SpeedMultiplier(kind_, managerId_); }
    double LoadMultiplier() const { return table_.LoadMultiplier(kind_, managerId_); }
    double LoadingSpeedMultiplier() const { return table_.LoadingSpeedMultiplier(kind_, managerId_); }
    double ScaledLoadingSpeedMultiplier() const {
        return LoadingSpeedMultiplier() * scales_.LoadingSpeedScale;
    }

    double CostBonus(double x) const { return (CostMultiplier() * x - x) * scales_.CostScale; }
    double SpeedBonus(double x) const { return (SpeedMultiplier() * x - x) * scales_.SpeedScale; }
    double LoadBonus(double x) const { return (LoadMultiplier() * x - x) * scales_.LoadScale; }
    double LoadingSpeedBonus(double x) const {
        return (LoadingSpeedMultiplier() * x - x) * scales_.LoadingSpeedScale;
    }

    const ElevatorEffectScales& Scales() const { return scales_; }

private:
    const ElevatorManagerEffectTable& table_;
    const ElevatorEffectScales& scales_;
    int32_t kind_;
    int32_t managerId_;
};

}  // namespace deadrock
