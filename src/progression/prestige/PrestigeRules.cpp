/*
 * Turns a prestige cost into its price after the research discount, a percentage read through the
 * game controller.
 */
#include "progression/prestige/PrestigeRules.h"

#include <algorithm>
#include <cmath>

#include "core/controller/GameController.h"

namespace deadrock {

double PrestigeRules::Discount(double reductionPercent) {
    // std::clamp would pass a NaN through, so a non-finite percentage counts as no discount; 120
    // is cut to 90.
    if (!std::isfinite(reductionPercent)) {
        return 0.0;
    }
    return std::clamp(reductionPercent, 0.0, kMaxDiscountPercent);
}

double PrestigeRules::Price(double cost, double reductionPercent) {
    return cost * (1.0 - Discount(reductionPercent) / 100.0);
}

double PrestigeRules::CurrentReductionPercent() {
    GameController* controller = GameBehaviour::Controller();
    IResearchEffects* research = controller != nullptr ? controller->ResearchSkillEffects() : nullptr;
    return research != nullptr ? research->PrestigeCostReduction() : 0.0;
}

}  // namespace deadrock
