/*
 * Answers level and milestone questions from the area's level series and switches the area between
 * its neutral effect and a manager's running one. Level is read afresh on each call, so nothing
 * here needs refreshing after it changes. The model and its calculator each hold a pointer to the
 * effect, and both are moved together so that stats and prices see the same one.
 */
#include "economy/AreaModel.h"

#include <algorithm>

#include "economy/CorridorEffectBonus.h"
#include "economy/ElevatorEffectBonus.h"
#include "economy/WarehouseManagerEffect.h"

namespace deadrock {

template <typename EffectBonus, typename EffectTable, typename Scales>
int32_t AreaModel<EffectBonus, EffectTable, Scales>::ClampLevelCount(int32_t n) const {
    // At level 795 of 800 a request for 10 gives 5. A level past the maximum gives 0, because the
    // inner max keeps clamp's upper bound from falling below its lower one.
    return std::clamp(n, 0, std::max(0, MaxLevel() - Level));
}

template <typename EffectBonus, typename EffectTable, typename Scales>
int32_t AreaModel<EffectBonus, EffectTable, Scales>::PreviousMilestone() const {
    return levels_.PreviousMilestone(Level);
}

template <typename EffectBonus, typename EffectTable, typename Scales>
double AreaModel<EffectBonus, EffectTable, Scales>::NextMilestoneReward() const {
    const int32_t next = levels_.NextMilestone(Level);
    return next > 0 ? levels_.RewardAt(next) : 0.0;
}

template <typename EffectBonus, typename EffectTable, typename Scales>
double AreaModel<EffectBonus, EffectTable, Scales>::MilestoneProgress() const {
    const int32_t next = levels_.NextMilestone(Level);
    const int32_t previous = PreviousMilestone();
    // Also keeps the division below from having a zero or negative divisor.
    if (next <= previous) {
        return 1.0;
    }
    // Between milestones 10 and 25, level 16 gives 6 / 15 = 0.4.
    return std::clamp(static_cast<double>(Level - previous) / static_cast<double>(next - previous), 0.0, 1.0);
}

template <typename EffectBonus, typename EffectTable, typename Scales>
double AreaModel<EffectBonus, EffectTable, Scales>::RewardForLevels(int32_t level, int32_t n) const {
    return levels_.RewardForLevels(level, n);
}

template <typename EffectBonus, typename EffectTable, typename Scales>
int32_t AreaModel<EffectBonus, EffectTable, Scales>::LevelsAffordable(double amount) const {
    return calculator_.AffordableLevels(Level, amount);
}

template <typename EffectBonus, typename EffectTable, typename Scales>
void AreaModel<EffectBonus, EffectTable, Scales>::SetEffectBonus(int32_t kind, int32_t managerId) {
    auto effect = std::make_unique<EffectBonus>(effects_, scales_, kind, managerId);
    effect_ = effect.get();
    calculator_.SetEffect(*effect_);
    // The previous effect is freed only here, after both pointers have moved to the new one, so
    // neither dangles in between.
    active_ = std::move(effect);
}

template <typename EffectBonus, typename EffectTable, typename Scales>
void AreaModel<EffectBonus, EffectTable, Scales>::ResetEffectBonus() {
    effect_ = &none_;
    calculator_.SetEffect(none_);
    // Destroyed last, once nothing in the model points at it.
    active_.reset();
}

template class AreaModel<CorridorEffectBonus, ManagerEffectTable, GlobalMultipliers>;
template class AreaModel<ElevatorEffectBonus, ElevatorManagerEffectTable, ElevatorEffectScales>;
template class AreaModel<WarehouseManagerEffect, WarehouseEffectTable, WarehouseEffectScales>;

}  // namespace deadrock
