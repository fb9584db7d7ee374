#pragma once

#include <cstdint>

#include "economy/AreaEffectBonus.h"
#include "economy/LevelSeries.h"

namespace deadrock {

// How many levels an amount of cash buys for one area, and what n levels cost, with the area's current
// cost effect. Both answers come from the same running sums, so the count that MAX picks is always one
// whose charged price the amount covers.
class BulkUpgradeCalculator {
public:
    BulkUpgradeCalculator(const LevelSeries& levels, const AreaEffectBonus& effect)
        : levels_(&levels), effect_(&effect) {}

    int32_t MaxLevel() const { return levels_->MaxLevel(); }
    const AreaEffectBonus& Effect() const { return *effect_; }
    // The owning model swaps the effect source whenever its manager effect changes.
    void SetEffect(const AreaEffectBonus& effect) { effect_ = &effect; }

    bool HasCostEffect() const { return effect_->HasCostEffect(); }
    // The number of levels above `level` whose summed price does not exceed `amount`.
    int32_t AffordableLevels(int32_t level, double amount) const;
    // The price of the n levels above `level` (0 for n < 1); the caller keeps level + n within the table.
    double PriceOfLevels(int32_t level, int32_t n) const;

private:
    const LevelSeries* levels_;
    const AreaEffectBonus* effect_;
};

}  // namespace deadrock
