#pragma once

#include <cstdint>

namespace deadrock {

// The effect source of one area: the manager effect in force (or the neutral one) as the area's cost
// calculation sees it.
class AreaEffectBonus {
public:
    // Kind and manager id of the neutral source, which matches no effect kind.
    static constexpr int32_t kNone = -1;

    virtual ~AreaEffectBonus() = default;

    // The manager's cost multiplier: exactly 1 without a cost effect.
    virtual double CostMultiplier() const = 0;
    // The area's research cost scale.
    virtual double CostScale() const = 0;
    virtual int32_t Kind() const = 0;

    double ScaledCostMultiplier() const { return CostMultiplier() * CostScale(); }
    bool HasCostEffect() const;
    bool IsNeutral() const { return Kind() == kNone; }

    // The factor on the summed costs of bought levels: the cost multiplier, and when that lowers the
    // price also the research cost scale. Never below 0, so no discount goes past 100 %.
    double PriceFactor() const;
};

}  // namespace deadrock
