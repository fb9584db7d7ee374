#pragma once

#include "economy/LevelStat.h"

namespace deadrock {

// An area stat that stands for the same stat of the area's first worker (miner or transporter). The
// target type gives: using Owner; static Level(owner), static const LevelStat<double>& Get(owner).
template <typename Target>
class ForwardingStat final : public LevelStat<double> {
public:
    using Owner = typename Target::Owner;

    explicit ForwardingStat(const Owner& owner) : owner_(owner) {}
    ForwardingStat(const ForwardingStat&) = delete;
    ForwardingStat& operator=(const ForwardingStat&) = delete;

    int32_t Level() const override { return Target::Level(owner_); }
    int32_t MaxLevel() const override { return Get().MaxLevel(); }
    double Value() const override { return Get().Value(); }
    double NextValue() const override { return Get().NextValue(); }
    double MaxLevelValue() const override { return Get().MaxLevelValue(); }
    double BaseValue() const override { return Get().BaseValue(); }
    bool IsMaxLevel() const override { return Get().IsMaxLevel(); }
    bool HasEffect() const override { return Get().HasEffect(); }
    double EffectBonus() const override { return Get().EffectBonus(); }
    double NextEffectBonus() const override { return Get().NextEffectBonus(); }
    double ValueAfterLevels(int32_t n) const override { return Get().ValueAfterLevels(n); }
    double EffectBonusAfterLevels(int32_t n) const override { return Get().EffectBonusAfterLevels(n); }

private:
    const LevelStat<double>& Get() const { return Target::Get(owner_); }

    const Owner& owner_;
};

}  // namespace deadrock
