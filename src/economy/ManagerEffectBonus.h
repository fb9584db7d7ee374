#pragma once

#include <cstdint>

#include "economy/AreaEffectBonus.h"

namespace deadrock {

// What the manager effects of the three areas share: the effect kind and manager id, the cost
// multiplier and the area's research scales. `EffectTable` answers the multipliers by (kind, manager
// id); they are read from it on every call. The neutral source (kind -1) leaves every stat unchanged.
template <typename EffectTable, typename ScaleSet>
class ManagerEffectBonus : public AreaEffectBonus {
public:
    ManagerEffectBonus(const EffectTable& table, const ScaleSet& scales, int32_t kind, int32_t managerId)
        : table_(table), scales_(scales), kind_(kind), managerId_(managerId) {}

    double CostMultiplier() const override { return table_.CostMultiplier(kind_, managerId_); }
    double CostScale() const override { return scales_.CostScale; }
    int32_t Kind() const override { return kind_; }
    int32_t ManagerId() const { return managerId_; }

    double CostBonus(double x) const { return Bonus(CostMultiplier(), x, scales_.CostScale); }

    const ScaleSet& Scales() const { return scales_; }

protected:
    // What a multiplier adds to a value, strengthened by its research scale.
    static double Bonus(double multiplier, double x, double scale) { return (multiplier * x - x) * scale; }

    const EffectTable& table_;
    const ScaleSet& scales_;
    int32_t kind_;
    int32_t managerId_;
};

}  // namespace deadrock
