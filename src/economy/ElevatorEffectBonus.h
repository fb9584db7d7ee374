/*
 * Looks up the elevator's multipliers for the held effect kind and manager id, and pairs each with
 * its own research scale to form a bonus. The lookup runs on each call, so no multiplier is stored
 * here.
 */
#pragma once

#include "economy/ElevatorManagerEffectTable.h"
#include "economy/ManagerEffectBonus.h"
#include "economy/ResearchScales.h"

namespace deadrock {

// The effect of the elevator manager's running skill on the elevator's stats.
class ElevatorEffectBonus final
    : public ManagerEffectBonus<ElevatorManagerEffectTable, ElevatorEffectScales> {
public:
    using ManagerEffectBonus::ManagerEffectBonus;

    double SpeedMultiplier() const { return table_.SpeedMultiplier(kind_, managerId_); }
    double LoadMultiplier() const { return table_.LoadMultiplier(kind_, managerId_); }
    double LoadingSpeedMultiplier() const { return table_.LoadingSpeedMultiplier(kind_, managerId_); }
    // Scales the whole multiplier: 2 with a scale of 1.5 gives 3, and a neutral 1 gives 1.5.
    double ScaledLoadingSpeedMultiplier() const {
        return LoadingSpeedMultiplier() * scales_.LoadingSpeedScale;
    }

    double SpeedBonus(double x) const { return Bonus(SpeedMultiplier(), x, scales_.SpeedScale); }
    double LoadBonus(double x) const { return Bonus(LoadMultiplier(), x, scales_.LoadScale); }
    double LoadingSpeedBonus(double x) const {
        return Bonus(LoadingSpeedMultiplier(), x, scales_.LoadingSpeedScale);
    }
};

}  // namespace deadrock
