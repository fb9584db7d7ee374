#pragma once

namespace deadrock {

// The research laboratory's effect totals.
class IResearchEffects {
public:
    virtual ~IResearchEffects() = default;

    // Writes the research scales of the economy model from the current effect totals.
    virtual void ApplyEffectScales() = 0;
};

}  // namespace deadrock
