#pragma once

#include "economy/AreaEffectBonus.h"
#include "economy/BulkUpgradeCalculator.h"
#include "economy/LevelStat.h"

namespace deadrock {

// The price of an area's levels. The area type gives:
//   using Owner; static Level(owner), MaxLevel(owner), Cost(owner, level),
//   static const BulkUpgradeCalculator& Calculator(owner).
// The current value and the price of n levels apply the same factor to the design costs (the cost
// multiplier, and for a discount also the research cost scale), so a discount lowers both.
template <typename Area>
class UpgradeCostStat final : public LevelStat<double> {
public:
    using Owner = typename Area::Owner;

    explicit UpgradeCostStat(const Owner& owner) : owner_(owner) {}
    UpgradeCostStat(const UpgradeCostStat&) = delete;
    UpgradeCostStat& operator=(const UpgradeCostStat&) = delete;

    int32_t Level() const override { return Area::Level(owner_); }
    int32_t MaxLevel() const override { return Area::MaxLevel(owner_); }
    double BaseValue() const override { return Area::Cost(owner_, Level()); }
    double Value() const override { return BaseValue() * Factor(); }
    // What the effect changes in the current price: negative for a discount.
    double EffectBonus() const override { return Value() - BaseValue(); }
    double NextEffectBonus() const override {
        if (IsOutside(1)) {
            return -1.0;
        }
        const double cost = Area::Cost(owner_, Level() + 1);
        return cost * Factor() - cost;
    }
    double EffectBonusAfterLevels(int32_t) const override { return 0.0; }
    // The price of buying n levels, which the upgrade dialog charges.
    double ValueAfterLevels(int32_t n) const override {
        if (static_cast<int64_t>(Level()) + n > MaxLevel()) {
            return -1.0;
        }
        return n < 1 ? 0.0 : Area::Calculator(owner_).PriceOfLevels(Level(), n);
    }
    bool HasEffect() const override { return Effect().HasCostEffect(); }

private:
    const AreaEffectBonus& Effect() const { return Area::Calculator(owner_).Effect(); }
    double Factor() const { return Effect().PriceFactor(); }

    const Owner& owner_;
};

}  // namespace deadrock
