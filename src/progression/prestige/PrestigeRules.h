#pragma once

#include <cstdint>

namespace deadrock {

// The prices of prestige.
class PrestigeRules {
public:
    PrestigeRules() = delete;

    // The research discount is read within 0 to 90 %, so a price never turns negative or free.
    static constexpr double kMaxDiscountPercent = 90.0;

    static double Discount(double reductionPercent);
    // The cost of the next prestige row after the discount.
    static double Price(double cost, double reductionPercent);
    // The research service's discount; 0 without it.
    static double CurrentReductionPercent();
};

}  // namespace deadrock
