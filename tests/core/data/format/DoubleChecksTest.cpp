/*
 * Pins both checks to exact comparison with zero, without a tolerance: either sign of zero is
 * zero, and NaN is neither zero nor positive.
 */
#include "core/data/format/DoubleChecks.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace deadrock {
namespace {

TEST(DoubleChecks, ZeroAndPositive) {
    struct Case {
        double value;
        bool zero;
        bool positive;
    };
    // The smallest double above zero. A check that allowed even a tiny tolerance would take it for
    // zero.
    const double tiny = std::numeric_limits<double>::denorm_min();
    for (const Case& c :
         {Case{0.0, true, false}, Case{-0.0, true, false}, Case{tiny, false, true}, Case{-tiny, false, false},
          Case{1e-300, false, true}, Case{1.0, false, true}, Case{-1.0, false, false},
          Case{std::numeric_limits<double>::infinity(), false, true},
          Case{-std::numeric_limits<double>::infinity(), false, false}, Case{std::nan(""), false, false}}) {
        EXPECT_EQ(DoubleChecks::IsZero(c.value), c.zero) << c.value;
        EXPECT_EQ(DoubleChecks::IsPositive(c.value), c.positive) << c.value;
    }
}

}  // namespace
}  // namespace deadrock
