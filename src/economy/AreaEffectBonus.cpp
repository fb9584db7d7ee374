/*
 * Turns an area's cost multiplier into the factor charged on its level prices.
 */
#include "economy/AreaEffectBonus.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace deadrock {

bool AreaEffectBonus::HasCostEffect() const {
    return std::abs(CostMultiplier() - 1.0) > std::numeric_limits<double>::denorm_min();
}

double AreaEffectBonus::PriceFactor() const {
    const double multiplier = CostMultiplier();
    const double factor = multiplier >= 1.0 ? multiplier : multiplier * CostScale();
    // An infinite or NaN factor counts as 1, leaving the price unchanged.
    return std::isfinite(factor) ? std::max(0.0, factor) : 1.0;
}

}  // namespace deadrock
