#pragma once

namespace deadrock {

// The research laboratory's effect totals.
class IResearchEffects {
public:
    virtual ~IResearchEffects() = default;

    // Writes the research scales of the economy model from the current effect totals.
    virtual void ApplyEffectScales() = 0;
    // The prestige discount in percent.
    virtual double PrestigeCostReduction() const = 0;
    // 2 x (1 + IdleCashAdBonus / 100) and 2 x (1 + AdBoostIncomeBonus / 100).
    virtual double GetIdleCashAdMultiplier() const = 0;
    virtual double GetAdBoostMultiplier() const = 0;
};

}  // namespace deadrock
