#pragma once

#include <cstdint>

namespace deadrock {

// The research laboratory's effect totals. The manager and barrier totals are percentages; a laboratory
// that has none of them researched answers 0 (the defaults).
class IResearchEffects {
public:
    virtual ~IResearchEffects() = default;

    // Writes the research scales of the economy model from the current effect totals.
    virtual void ApplyEffectScales() = 0;

    // Longer active skills of the managers of an area kind (1 shaft, 2 warehouse, 3 elevator).
    virtual double ManagerDurationBonus(int32_t areaKind) const {
        static_cast<void>(areaKind);
        return 0.0;
    }
    // Shorter skill cooldowns of the managers of an area kind.
    virtual double ManagerCooldownReduction(int32_t areaKind) const {
        static_cast<void>(areaKind);
        return 0.0;
    }
    // Stronger effect of the managers whose skill is of this ManagerEffectKind.
    virtual double ManagerEffectBonus(int32_t effectKind) const {
        static_cast<void>(effectKind);
        return 0.0;
    }
    // Cheaper hires.
    virtual double ManagerHireCostReduction() const { return 0.0; }
    // Shorter and cheaper digs through the rock barrier.
    virtual double BarrierTimeReduction() const { return 0.0; }
    virtual double BarrierCostReduction() const { return 0.0; }
    // The prestige discount in percent.
    virtual double PrestigeCostReduction() const { return 0.0; }
    // 2 x (1 + IdleCashAdBonus / 100) and 2 x (1 + AdBoostIncomeBonus / 100); 2 without research.
    virtual double GetIdleCashAdMultiplier() const { return 2.0; }
    virtual double GetAdBoostMultiplier() const { return 2.0; }
};

}  // namespace deadrock
