/*
 * Pairs each warehouse stat with its multiplier query and its research scale. The kind, manager
 * id, table and scales sit in the base class and are read on each call, so a changed effect shows
 * at once.
 */
#pragma once

#include "economy/ManagerEffectBonus.h"
#include "economy/ResearchScales.h"
#include "economy/WarehouseEffectTable.h"

namespace deadrock {

// The effect of the warehouse manager's running skill on the warehouse's stats.
class WarehouseManagerEffect final : public ManagerEffectBonus<WarehouseEffectTable, WarehouseEffectScales> {
public:
    using ManagerEffectBonus::ManagerEffectBonus;

    double WalkingSpeedMultiplier() const { return table_.WalkingSpeedMultiplier(kind_, managerId_); }
    double LoadingSpeedMultiplier() const { return table_.LoadingSpeedMultiplier(kind_, managerId_); }
    double LoadMultiplier() const { return table_.LoadMultiplier(kind_, managerId_); }

    // v is the value without effect; the result is only the part to add to it.
    double WalkingSpeedBonus(double v) const {
        return Bonus(WalkingSpeedMultiplier(), v, scales_.WalkingSpeedScale);
    }
    double LoadingSpeedBonus(double v) const {
        return Bonus(LoadingSpeedMultiplier(), v, scales_.LoadingSpeedScale);
    }
    double LoadBonus(double v) const { return Bonus(LoadMultiplier(), v, scales_.LoadScale); }
};

}  // namespace deadrock
