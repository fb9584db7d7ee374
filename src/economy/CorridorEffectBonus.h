/*
 * Looks up a shaft manager's multipliers for mining speed, walking speed and load by effect kind
 * and manager id, and turns each into a bonus on a given value with the research scale that
 * belongs to it.
 */
#pragma once

#include "economy/ManagerEffectBonus.h"
#include "economy/ManagerEffectTable.h"
#include "economy/ResearchScales.h"

namespace deadrock {

// The effect of a shaft manager's running skill on the shaft's stats.
class CorridorEffectBonus final : public ManagerEffectBonus<ManagerEffectTable, GlobalMultipliers> {
public:
    using ManagerEffectBonus::ManagerEffectBonus;

    // These three are looked up on each call and are still unscaled; the research scales enter
    // only in the methods below.
    double MiningSpeedMultiplier() const { return table_.MiningSpeedMultiplier(kind_, managerId_); }
    double WalkingSpeedMultiplier() const { return table_.WalkingSpeedMultiplier(kind_, managerId_); }
    double LoadMultiplier() const { return table_.LoadMultiplier(kind_, managerId_); }
    // The speed-up of the digging animation.
    double ScaledMultiplier() const { return MiningSpeedMultiplier() * scales_.MiningSpeedScale; }

    double MiningSpeedBonus(double v) const {
        return Bonus(MiningSpeedMultiplier(), v, scales_.MiningSpeedScale);
    }
    double WalkingSpeedBonus(double v) const {
        return Bonus(WalkingSpeedMultiplier(), v, scales_.WalkingSpeedScale);
    }
    double LoadBonus(double v) const { return Bonus(LoadMultiplier(), v, scales_.CapacityScale); }
};

}  // namespace deadrock
