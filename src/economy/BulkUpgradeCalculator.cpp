/*
 * Prices levels by handing the level series the current effect's price factor, asked for anew on
 * each call.
 */
#include "economy/BulkUpgradeCalculator.h"

namespace deadrock {

int32_t BulkUpgradeCalculator::AffordableLevels(int32_t level, double amount) const {
    return levels_->AffordableLevels(level, amount, effect_->PriceFactor());
}

double BulkUpgradeCalculator::PriceOfLevels(int32_t level, int32_t n) const {
    return levels_->Price(level, n, effect_->PriceFactor());
}

}  // namespace deadrock
