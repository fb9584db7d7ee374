#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/time/Random.h"

namespace deadrock {

// The short forms in which the game shows its numbers: amounts with three significant digits and a
// suffix ("1.23K", "45.6aa"), multipliers with one decimal, and countdowns in days, hours, minutes and
// seconds. Also the list shuffle used by the reward rolls.
class BigNumberFormatter {
public:
    static constexpr int32_t kSuffixCount = 82;

    // "K", "M", "B", "T", then "aa" ... "az", "ba" ... "bz", "ca" ... "cz". Suffix i stands for
    // 10^(3 * (i + 1)): "K" a thousand, "aa" 10^15, "cz" 10^246.
    static const std::array<std::string, kSuffixCount>& Suffixes();

    // An amount with three significant digits and its suffix: 999 -> "999", 1234 -> "1.23K",
    // 1.5e15 -> "1.5aa". From 10^249 on the suffix stays "cz" and the number grows past 1000.
    // Values of 0 and below are neither rounded nor abbreviated (-1500 -> "-1500"), in the shortest
    // general form with at most 15 significant digits.
    // Amounts the arithmetic cannot represent are still shown as an amount: +infinity reads as the
    // largest finite double (its "cz" form), -infinity as the most negative one, NaN as "0".
    static std::string FormatNumber(double value);

    // A multiplier with at most one decimal, rounded half away from zero, the decimal dropped when it is
    // zero: 2 -> "2", 2.25 -> "2.3", 0.04 -> "0". NaN reads "0", infinities as the largest finite double.
    static std::string FormatDecimal(double value);

    // A countdown: "1d 1h ", "1h 1m ", "59s ". Each part ends with a blank. Days and hours always show;
    // without `full` at most two parts are written, so minutes and seconds may be dropped. Zero and
    // negative durations give "0s".
    static std::string FormatDuration(int64_t seconds, bool full = false);

    // FormatDuration of the seconds truncated toward zero (NaN counts as 0; values beyond the 64-bit
    // range are clamped to it).
    static std::string FormatDurationFromDouble(double seconds, bool full = false);

    // Shuffles in place with the shared random source (engine::Random::Current()).
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        Shuffle(list, engine::Random::Current());
    }

    template <class T>
    static void Shuffle(std::vector<T>& list, engine::Random& random) {
        // Fisher-Yates from the back; the draw excludes its upper bound.
        std::size_t n = list.size();
        while (n > 1) {
            const int k = random.Range(0, static_cast<int>(n));
            const std::size_t pick =
                k >= 0 && static_cast<std::size_t>(k) < n ? static_cast<std::size_t>(k) : n - 1;
            using std::swap;
            swap(list[pick], list[n - 1]);
            --n;
        }
    }
};

}  // namespace deadrock
