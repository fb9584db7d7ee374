#pragma once

#include <cmath>

namespace deadrock {

// a / b for the economy's rates and times: a quotient that is not a number (0 / 0, inf / inf) is 0, so
// that an area whose inputs are 0 produces 0; a positive amount over 0 stays infinite.
inline double Ratio(double a, double b) {
    const double quotient = a / b;
    return std::isnan(quotient) ? 0.0 : quotient;
}

// The smaller of two rates, a rate that is not a number counting as 0.
inline double MinRate(double a, double b) {
    const double x = std::isnan(a) ? 0.0 : a;
    const double y = std::isnan(b) ? 0.0 : b;
    return x < y ? x : y;
}

}  // namespace deadrock
