#pragma once

#include <cmath>
#include <limits>

#include "economy/LevelStat.h"

namespace deadrock {

// A stat read from one design-table column. The column type tells where the owner's level, the column
// value at a level, the effect multiplier and the research scales come from:
//   using Owner; static Level(owner), MaxLevel(owner), At(owner, level), Multiplier(owner), Scale(owner),
//   ExtraScale(owner).
// A manager effect adds (m * x - x) * scale; while that bonus is positive the research scale also adds its
// Extra, so the value becomes x * m * scale. Without an effect the value is the column value.
template <typename Column>
class TableStat final : public LevelStat<double> {
public:
    using Owner = typename Column::Owner;

    explicit TableStat(const Owner& owner) : owner_(owner) {}
    TableStat(const TableStat&) = delete;
    TableStat& operator=(const TableStat&) = delete;

    int32_t Level() const override { return Column::Level(owner_); }
    int32_t MaxLevel() const override { return Column::MaxLevel(owner_); }

    double BaseValue() const override { return Column::At(owner_, Level()); }
    double EffectBonus() const override { return Bonus(BaseValue()); }
    double Extra() const { return ExtraOf(BaseValue(), EffectBonus()); }
    double Value() const override {
        const double base = BaseValue();
        const double bonus = Bonus(base);
        return base + bonus + ExtraOf(base, bonus);
    }

    double EffectBonusAfterLevels(int32_t n) const override {
        return IsOutside(n) ? -1.0 : Bonus(Column::At(owner_, Level() + n));
    }
    double ExtraAfterLevels(int32_t n) const {
        if (IsOutside(n)) {
            return -1.0;
        }
        const double base = Column::At(owner_, Level() + n);
        return ExtraOf(base, Bonus(base));
    }
    double ValueAfterLevels(int32_t n) const override {
        if (IsOutside(n)) {
            return -1.0;
        }
        const double base = Column::At(owner_, Level() + n);
        const double bonus = Bonus(base);
        return base + ExtraOf(base, bonus) + bonus;
    }
    double NextEffectBonus() const override { return EffectBonusAfterLevels(1); }

    // Any difference of the multiplier from exactly 1 counts as an effect.
    bool HasEffect() const override {
        return std::abs(Column::Multiplier(owner_) - 1.0) > std::numeric_limits<double>::denorm_min();
    }

    double Bonus(double x) const { return (Column::Multiplier(owner_) * x - x) * Column::Scale(owner_); }

private:
    double ExtraOf(double base, double bonus) const {
        return bonus > 0.0 ? base * (Column::ExtraScale(owner_) - 1.0) : 0.0;
    }

    const Owner& owner_;
};

}  // namespace deadrock
