#include "core/data/format/BigNumberFormatter.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include <fmt/format.h>

namespace deadrock {

namespace {

constexpr int kMinPow10 = -323;
constexpr int kMaxPow10 = 308;

// 10^e as the nearest double (read from its decimal form, so every entry is correctly rounded);
// 0 below and infinity above the double range.
double Pow10(int e) {
    static const std::array<double, kMaxPow10 - kMinPow10 + 1> table = [] {
        std::array<double, kMaxPow10 - kMinPow10 + 1> powers{};
        for (int i = kMinPow10; i <= kMaxPow10; ++i) {
            const std::string text = fmt::format("1e{}", i);
            powers[static_cast<size_t>(i - kMinPow10)] = std::strtod(text.c_str(), nullptr);
        }
        return powers;
    }();
    if (e < kMinPow10) {
        return 0.0;
    }
    if (e > kMaxPow10) {
        return std::numeric_limits<double>::infinity();
    }
    return table[static_cast<size_t>(e - kMinPow10)];
}

// value / 10^e without overflowing or underflowing the power itself.
double DivideByPow10(double value, int e) {
    if (e > 300) {
        return (value / Pow10(300)) / Pow10(e - 300);
    }
    if (e < -300) {
        return (value * Pow10(300)) / Pow10(e + 300);
    }
    return value / Pow10(e);
}

// The shortest general form with at most 15 significant digits: "1500", "-0.25", "1E+20".
std::string GeneralFormat(double value) {
    if (value == 0.0) {
        return "0";
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    return buffer;
}

// A non-negative finite value to at most `maxDecimals` decimals: taken to 15 significant digits first,
// then rounded half away from zero on those digits, trailing zero decimals dropped ("0.##" style).
std::string FixedFormat(double value, int maxDecimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    // buffer is "d.dddddddddddddde[+-]xx".
    std::string digits;
    const char* p = buffer;
    for (; *p != '\0' && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') {
            digits.push_back(*p);
        }
    }
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    int pointPos = exponent + 1;  // digits before the decimal point

    const int keep = pointPos + maxDecimals;
    if (keep < 0) {
        return "0";
    }
    if (keep < static_cast<int>(digits.size())) {
        const bool roundUp = digits[static_cast<size_t>(keep)] >= '5';
        digits.resize(static_cast<size_t>(keep));
        if (roundUp) {
            int i = keep - 1;
            for (; i >= 0; --i) {
                if (digits[static_cast<size_t>(i)] == '9') {
                    digits[static_cast<size_t>(i)] = '0';
                } else {
                    ++digits[static_cast<size_t>(i)];
                    break;
                }
            }
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                ++pointPos;
            }
        }
    }

    std::string integerPart;
    std::string fraction;
    if (pointPos <= 0) {
        integerPart = "0";
        fraction = std::string(static_cast<size_t>(-pointPos), '0') + digits;
    } else if (pointPos >= static_cast<int>(digits.size())) {
        integerPart = digits + std::string(static_cast<size_t>(pointPos) - digits.size(), '0');
    } else {
        integerPart = digits.substr(0, static_cast<size_t>(pointPos));
        fraction = digits.substr(static_cast<size_t>(pointPos));
    }
    const size_t firstNonZero = integerPart.find_first_not_of('0');
    integerPart = firstNonZero == std::string::npos ? "0" : integerPart.substr(firstNonZero);
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    return fraction.empty() ? integerPart : integerPart + "." + fraction;
}

}  // namespace

const std::array<std::string, BigNumberFormatter::kSuffixCount>& BigNumberFormatter::Suffixes() {
    static const std::array<std::string, kSuffixCount> suffixes = [] {
        std::array<std::string, kSuffixCount> list;
        list[0] = "K";
        list[1] = "M";
        list[2] = "B";
        list[3] = "T";
        size_t i = 4;
        for (char first : {'a', 'b', 'c'}) {
            for (char second = 'a'; second <= 'z'; ++second) {
                list[i++] = std::string{first, second};
            }
        }
        return list;
    }();
    return suffixes;
}

std::string BigNumberFormatter::FormatNumber(double value) {
    if (std::isnan(value)) {
        return "0";
    }
    if (value <= 0.0) {
        return GeneralFormat(std::isinf(value) ? std::numeric_limits<double>::lowest() : value);
    }
    if (std::isinf(value)) {
        value = std::numeric_limits<double>::max();
    }

    // Round to three significant digits: value ~ m * 10^(e - 3) with m a whole number in [100, 999].
    int e = static_cast<int>(std::floor(std::log10(value))) + 1;
    double q = DivideByPow10(value, e);
    if (q >= 1.0) {  // log10 came out one too low
        ++e;
        q = DivideByPow10(value, e);
    } else if (q < 0.1 && q > 0.0) {  // or one too high
        --e;
        q = DivideByPow10(value, e);
    }
    double m = std::nearbyint(q * 1000.0);  // the current rounding mode: half to even
    if (m >= 1000.0) {
        m = 100.0;
        ++e;
    }

    const int leadExponent = e - 1;  // floor(log10) of the rounded value
    if (leadExponent < 3) {
        return GeneralFormat(Pow10(e) * (m / 1000.0));
    }

    // Work on the rounded digits themselves, so that no floating noise can put "1000" before a suffix
    // or drop the amount to the suffix below.
    const int suffix = std::min(leadExponent / 3 - 1, kSuffixCount - 1);
    const int shift = leadExponent - 2 - 3 * (suffix + 1);  // mantissa = m * 10^shift
    std::string digits = fmt::format("{}", static_cast<int>(m));
    std::string text;
    if (shift >= 0) {
        text = digits + std::string(static_cast<size_t>(shift), '0');
    } else {
        const size_t point = digits.size() - static_cast<size_t>(-shift);
        std::string fraction = digits.substr(point);
        while (!fraction.empty() && fraction.back() == '0') {
            fraction.pop_back();
        }
        text = digits.substr(0, point);
        if (!fraction.empty()) {
            text += "." + fraction;
        }
    }
    return text + Suffixes()[static_cast<size_t>(suffix)];
}

std::string BigNumberFormatter::FormatDecimal(double value) {
    if (std::isnan(value)) {
        return "0";
    }
    if (std::isinf(value)) {
        value = value > 0 ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest();
    }
    const std::string magnitude = FixedFormat(std::fabs(value), 1);
    return value < 0.0 && magnitude != "0" ? "-" + magnitude : magnitude;
}

std::string BigNumberFormatter::FormatDuration(int64_t seconds, bool full) {
    if (seconds <= 0) {
        return "0s";
    }
    const int64_t days = seconds / 86400;
    const int64_t hours = seconds / 3600 % 24;
    const int64_t minutes = seconds / 60 % 60;
    const int64_t secs = seconds % 60;
    const int limit = full ? 10 : 2;
    int count = 0;
    std::string text;
    if (days >= 1) {
        text += fmt::format("{}d ", days);
        count = 1;
    }
    if (hours >= 1) {
        text += fmt::format("{}h ", hours);
        ++count;
    }
    if (minutes >= 1 && count < limit) {
        text += fmt::format("{}m ", minutes);
        ++count;
    }
    if (secs >= 1 && count < limit) {
        text += fmt::format("{}s ", secs);
    }
    return text.empty() ? "0s" : text;
}

std::string BigNumberFormatter::FormatDurationFromDouble(double seconds, bool full) {
    constexpr double kLimit = 9.2e18;  // inside the 64-bit range
    int64_t whole = 0;
    if (std::isnan(seconds)) {
        whole = 0;
    } else if (seconds >= kLimit) {
        whole = std::numeric_limits<int64_t>::max();
    } else if (seconds <= -kLimit) {
        whole = std::numeric_limits<int64_t>::min();
    } else {
        whole = static_cast<int64_t>(std::trunc(seconds));
    }
    return FormatDuration(whole, full);
}

}  // namespace deadrock
