#pragma once

#include "economy/LevelStat.h"

namespace deadrock {

// A stat computed from other stats of the same owner. The formula type gives:
//   using Owner; static Level(owner), MaxLevel(owner), Evaluate(owner, StatRead, n), HasEffect(owner).
// BaseValue combines the inputs' base values, Value their current values and the preview their previews.
template <typename Formula>
class DerivedStat final : public LevelStat<double> {
public:
    using Owner = typename Formula::Owner;

    explicit DerivedStat(const Owner& owner) : owner_(owner) {}
    DerivedStat(const DerivedStat&) = delete;
    DerivedStat& operator=(const DerivedStat&) = delete;

    int32_t Level() const override { return Formula::Level(owner_); }
    int32_t MaxLevel() const override { return Formula::MaxLevel(owner_); }
    double BaseValue() const override { return Formula::Evaluate(owner_, StatRead::Base, 0); }
    double Value() const override { return Formula::Evaluate(owner_, StatRead::Current, 0); }
    double EffectBonus() const override { return Value() - BaseValue(); }
    double NextEffectBonus() const override { return 0.0; }
    double EffectBonusAfterLevels(int32_t) const override { return 0.0; }
    double ValueAfterLevels(int32_t n) const override {
        return IsOutside(n) ? -1.0 : Formula::Evaluate(owner_, StatRead::After, n);
    }
    bool HasEffect() const override { return Formula::HasEffect(owner_); }

private:
    const Owner& owner_;
};

}  // namespace deadrock
