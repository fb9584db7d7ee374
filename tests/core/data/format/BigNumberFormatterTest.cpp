#include "core/data/format/BigNumberFormatter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace deadrock {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();

struct NumberCase {
    double value;
    std::string text;
};

TEST(BigNumberFormatter, FormatNumber) {
    const std::vector<NumberCase> cases = {
        // Plain numbers below a thousand, rounded to three significant digits.
        {0, "0"},
        {999, "999"},
        {123.456, "123"},
        {1.5, "1.5"},
        {0.123456, "0.123"},
        {999.4, "999"},
        // Suffixes.
        {1000, "1K"},
        {1234, "1.23K"},
        {12345, "12.3K"},
        {123456, "123K"},
        {1e6, "1M"},
        // A tie in the third digit goes to the even neighbour.
        {1225, "1.22K"},
        {1235, "1.24K"},
        {12250, "12.2K"},
        {2.5e9, "2.5B"},
        {4.56e12, "4.56T"},
        {1e15, "1aa"},
        {1.5e15, "1.5aa"},
        {1e18, "1ab"},
        {3.33e44, "333aj"},
        {1e90, "1az"},
        {1e93, "1ba"},
        {1e171, "1ca"},
        {1e246, "1cz"},
        // Rounding into the next suffix: never "1000" in front of a suffix.
        {999.6, "1K"},
        {999499, "999K"},
        {999500, "1M"},
        {999950, "1M"},
        {999999999, "1B"},
        {9.9999e20, "1ac"},
        {1e201, "1ck"},  // the exact power is a hair below 10^201 once scaled
        {9.9951e245, "1cz"},
        // Beyond the last suffix the number keeps growing.
        {1e249, "1000cz"},
        {1.23e250, "12300cz"},
        {1e308, "1" + std::string(62, '0') + "cz"},
        {kMax, "18" + std::string(61, '0') + "cz"},
        // Infinity reads as the largest amount; NaN as nothing.
        {kInf, "18" + std::string(61, '0') + "cz"},
        {std::nan(""), "0"},
        // Zero and below: neither rounded nor abbreviated, sign kept.
        {-0.0, "0"},
        {-1500, "-1500"},
        {-1234.5678, "-1234.5678"},
        {-1e20, "-1E+20"},
        {-kInf, "-1.79769313486232E+308"},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(BigNumberFormatter::FormatNumber(c.value), c.text) << "value " << c.value;
    }
}

TEST(BigNumberFormatter, FormatNumberNeverShowsFourDigitsBeforeASuffixBelowTheLast) {
    // Every power of ten and the values just around it, over the whole suffix range.
    for (int e = 3; e < 249; ++e) {
        for (double scale : {1.0, 0.9995, 0.99951, 1.0005, 0.999999999}) {
            const double value = scale * std::pow(10.0, e);
            const std::string text = BigNumberFormatter::FormatNumber(value);
            size_t digits = 0;
            while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
                ++digits;
            }
            EXPECT_LE(digits, 3u) << value << " -> " << text;
            EXPECT_NE(text.find_first_of("KMBTabcz"), std::string::npos) << value << " -> " << text;
        }
    }
}

TEST(BigNumberFormatter, Suffixes) {
    const auto& suffixes = BigNumberFormatter::Suffixes();
    EXPECT_EQ(suffixes[0], "K");
    EXPECT_EQ(suffixes[3], "T");
    EXPECT_EQ(suffixes[4], "aa");
    EXPECT_EQ(suffixes[29], "az");
    EXPECT_EQ(suffixes[30], "ba");
    EXPECT_EQ(suffixes[56], "ca");
    EXPECT_EQ(suffixes[81], "cz");
}

TEST(BigNumberFormatter, FormatDecimal) {
    const std::vector<NumberCase> cases = {
        {2, "2"},           {2.25, "2.3"},
        {2.35, "2.4"},      {1.04, "1"},
        {0.04, "0"},        {0.05, "0.1"},
        {9.96, "10"},       {-1.25, "-1.3"},
        {-0.04, "0"},       {1e20, "100000000000000000000"},
        {1000.5, "1000.5"}, {std::nan(""), "0"},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(BigNumberFormatter::FormatDecimal(c.value), c.text) << "value " << c.value;
    }
    EXPECT_EQ(BigNumberFormatter::FormatDecimal(kInf).substr(0, 15), "179769313486232");
    EXPECT_EQ(BigNumberFormatter::FormatDecimal(kInf).size(), 309u);
}

TEST(BigNumberFormatter, FormatDuration) {
    struct Case {
        int64_t seconds;
        bool full;
        std::string text;
    };
    const std::vector<Case> cases = {
        {0, false, "0s"},
        {-5, false, "0s"},
        {-5, true, "0s"},
        {std::numeric_limits<int64_t>::min(), false, "0s"},
        {59, false, "59s "},
        {60, false, "1m "},
        {61, false, "1m 1s "},
        {3600, false, "1h "},
        {3661, false, "1h 1m "},
        {3661, true, "1h 1m 1s "},
        {86400, false, "1d "},
        {86401, false, "1d 1s "},  // the limit counts shown parts, not positions
        {90061, false, "1d 1h "},
        {90061, true, "1d 1h 1m 1s "},
        {1209600, false, "14d "},
        // Days are not bounded to a week or a month.
        {std::numeric_limits<int64_t>::max(), false, "106751991167300d 15h "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BigNumberFormatter::FormatDuration(c.seconds, c.full), c.text)
            << c.seconds << " full " << c.full;
    }
}

TEST(BigNumberFormatter, FormatDurationFromDoubleTruncates) {
    struct Case {
        double seconds;
        std::string text;
    };
    for (const Case& c : {Case{59.99, "59s "}, Case{3661.7, "1h 1m "}, Case{0.9, "0s"}, Case{-0.5, "0s"},
                          Case{-3600.5, "0s"}, Case{std::nan(""), "0s"}, Case{-kInf, "0s"},
                          Case{1e30, "106751991167300d 15h "}, Case{kInf, "106751991167300d 15h "}}) {
        EXPECT_EQ(BigNumberFormatter::FormatDurationFromDouble(c.seconds, false), c.text) << c.seconds;
    }
    EXPECT_EQ(BigNumberFormatter::FormatDurationFromDouble(3661.7, true), "1h 1m 1s ");
}

// Hands out the draws of a script and records the ranges asked for.
class ScriptedRandom : public engine::Random {
public:
    explicit ScriptedRandom(std::vector<int> draws) : draws_(std::move(draws)) {}
    int Range(int minInclusive, int maxExclusive) override {
        asked.push_back({minInclusive, maxExclusive});
        return next_ < draws_.size() ? draws_[next_++] : minInclusive;
    }
    float Range(float minInclusive, float) override { return minInclusive; }

    std::vector<std::pair<int, int>> asked;

private:
    std::vector<int> draws_;
    size_t next_ = 0;
};

TEST(BigNumberFormatter, ShuffleSwapsEachDrawWithTheLastOpenPlace) {
    ScriptedRandom random({0, 2, 0});
    std::vector<char> list = {'a', 'b', 'c', 'd'};
    BigNumberFormatter::Shuffle(list, random);
    // n=4: swap 0,3 -> d b c a; n=3: swap 2,2 -> d b c a; n=2: swap 0,1 -> b d c a.
    EXPECT_EQ(list, (std::vector<char>{'b', 'd', 'c', 'a'}));
    EXPECT_EQ(random.asked, (std::vector<std::pair<int, int>>{{0, 4}, {0, 3}, {0, 2}}));
}

TEST(BigNumberFormatter, ShuffleLeavesShortListsAndUsesTheSharedSource) {
    ScriptedRandom random({});
    std::vector<int> empty;
    std::vector<int> one = {7};
    BigNumberFormatter::Shuffle(empty, random);
    BigNumberFormatter::Shuffle(one, random);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{7});
    EXPECT_TRUE(random.asked.empty());

    // Without an explicit source the installed one is used.
    ScriptedRandom shared({1});
    engine::Random::Install(&shared);
    std::vector<int> two = {1, 2};
    BigNumberFormatter::Shuffle(two);
    engine::Random::Install(nullptr);
    EXPECT_EQ(two, (std::vector<int>{1, 2}));  // draw 1 swaps the last place with itself
    EXPECT_EQ(shared.asked.size(), 1u);

    // A source that answers outside the asked range cannot make the shuffle read past the list.
    ScriptedRandom wild({99, -3});
    std::vector<int> three = {1, 2, 3};
    BigNumberFormatter::Shuffle(three, wild);
    std::vector<int> sorted = three;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace deadrock
