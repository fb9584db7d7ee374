#pragma once

#include "economy/LevelStat.h"

namespace deadrock {

// A whole-number stat read from a count column (miners, transporters); no effect ever changes it.
// The column type gives: using Owner; static Level(owner), MaxLevel(owner), At(owner, level) -> int32_t.
template <typename Column>
class CountStat final : public LevelStat<int32_t> {
public:
    using Owner = typename Column::Owner;

    explicit CountStat(const Owner& owner) : owner_(owner) {}
    CountStat(const CountStat&) = delete;
    CountStat& operator=(const CountStat&) = delete;

    int32_t Level() const override { return Column::Level(owner_); }
    int32_t MaxLevel() const override { return Column::MaxLevel(owner_); }
    int32_t BaseValue() const override { return Column::At(owner_, Level()); }
    int32_t Value() const override { return BaseValue(); }
    bool HasEffect() const override { return false; }
    int32_t EffectBonus() const override { return 0; }
    int32_t NextEffectBonus() const override { return 0; }
    int32_t EffectBonusAfterLevels(int32_t) const override { return 0; }
    int32_t ValueAfterLevels(int32_t n) const override {
        return IsOutside(n) ? -1 : Column::At(owner_, Level() + n);
    }

private:
    const Owner& owner_;
};

}  // namespace deadrock
