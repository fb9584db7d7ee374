#pragma once

#include <cstdint>

namespace deadrock {

// A level-dependent number of one area: its value now (manager effect included), without the effect, the
// part the effect adds, and the preview after n more levels. -1 stands for a level outside 1..MaxLevel.
template <typename T>
class LevelStat {
public:
    virtual ~LevelStat() = default;

    virtual int32_t Level() const = 0;
    virtual int32_t MaxLevel() const = 0;
    virtual T Value() const = 0;
    virtual T BaseValue() const = 0;
    virtual bool HasEffect() const = 0;
    virtual T EffectBonus() const = 0;
    virtual T NextEffectBonus() const = 0;
    virtual T ValueAfterLevels(int32_t n) const = 0;
    virtual T EffectBonusAfterLevels(int32_t n) const = 0;

    virtual T NextValue() const { return ValueAfterLevels(1); }
    virtual T MaxLevelValue() const { return ValueAfterLevels(MaxLevel() - Level()); }
    virtual bool IsMaxLevel() const { return Level() >= MaxLevel(); }

    // True when level + n names no level of the table (beyond the maximum, or below 1).
    bool IsOutside(int32_t n) const {
        const int64_t target = static_cast<int64_t>(Level()) + n;
        return target > MaxLevel() || target < 1;
    }
};

// Which reading of its inputs a derived stat combines.
enum class StatRead { Base, Current, After };

// One reading of a stat as a double (count stats are integers).
template <typename T>
double ReadStat(const LevelStat<T>& stat, StatRead read, int32_t n) {
    switch (read) {
        case StatRead::Base:
            return static_cast<double>(stat.BaseValue());
        case StatRead::Current:
            return static_cast<double>(stat.Value());
        case StatRead::After:
            break;
    }
    return static_cast<double>(stat.ValueAfterLevels(n));
}

}  // namespace deadrock
