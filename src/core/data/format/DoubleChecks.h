#pragma once

#include <cmath>
#include <limits>

namespace deadrock {

// The two tests the money code applies to amounts.
class DoubleChecks {
public:
    // True when the value is zero (its magnitude is below the smallest positive double). NaN is not zero.
    static bool IsZero(double value) { return std::fabs(value) < std::numeric_limits<double>::denorm_min(); }

    // True when the value is greater than zero. NaN is not positive.
    static bool IsPositive(double value) { return value > 0.0 && !IsZero(value); }
};

}  // namespace deadrock
