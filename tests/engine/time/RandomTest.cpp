/*
 * Checks the bounds, spread and repeatability of StdRandom and the swapping of the shared
 * generator. Whole-number ranges leave out their upper bound, while real ranges may return it.
 * Seeds are fixed, so the statistical limits give the same verdict on each run with the same
 * generator.
 */
#include "engine/time/Random.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RandomTest, WholeNumberDrawsStayInsideAndExcludeTheUpperBound) {
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        int low, high;
    };
    // The widest range spans 2^32 - 1 values, more than an int can count, and {kMax - 1, kMax}
    // leaves kMax - 1 as its one possible result.
    const Case cases[] = {{0, 1},       {0, 10},          {-5, 5},         {-3, -1},
                          {kMin, kMax}, {kMax - 1, kMax}, {kMin, kMin + 2}};
    StdRandom random(12345);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.low << ".." << c.high);
        for (int i = 0; i < 2000; ++i) {
            const int value = random.Range(c.low, c.high);
            ASSERT_GE(value, c.low);
            ASSERT_LT(value, c.high);
        }
    }
}

TEST(RandomTest, EmptyOrReversedRangeGivesTheLowerBound) {
    StdRandom random(7);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(9, 3), 9);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(random.Range(4.0f, -4.0f), 4.0f);
    // A NaN bound compares false with everything, so it has to end up on the lower-bound path too.
    EXPECT_EQ(random.Range(1.0f, std::nanf("")), 1.0f);
}

TEST(RandomTest, SmallRangeHitsEveryValueEvenly) {
    StdRandom random(99);
    int counts[10] = {};
    for (int i = 0; i < 20000; ++i) {
        ++counts[random.Range(0, 10)];
    }
    for (int value = 0; value < 10; ++value) {
        // About 2000 hits per value are expected; the limits allow 300 either way, roughly seven
        // standard deviations.
        EXPECT_GT(counts[value], 1700) << value;
        EXPECT_LT(counts[value], 2300) << value;
    }
}

TEST(RandomTest, RealDrawsStayInsideBothBoundsAndSpreadOut) {
    constexpr float kHuge = std::numeric_limits<float>::max();
    struct Case {
        float low, high;
    };
    // Near 100 neighbouring floats lie so far apart that the third range has only about 13 steps,
    // and the width of the last range does not fit a float.
    const Case cases[] = {{0.0f, 1.0f}, {-2.0f, 3.5f}, {100.0f, 100.0001f}, {-kHuge, kHuge}};
    StdRandom random(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.low << ".." << c.high);
        // Starting each extreme at the opposite bound lets the first draw replace it.
        float lowest = c.high;
        float highest = c.low;
        for (int i = 0; i < 5000; ++i) {
            const float value = random.Range(c.low, c.high);
            ASSERT_TRUE(std::isfinite(value));
            ASSERT_GE(value, c.low);
            ASSERT_LE(value, c.high);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
        // Both ends of the range are approached.
        const double span = static_cast<double>(c.high) - c.low;
        EXPECT_LT(lowest - static_cast<double>(c.low), span * 0.01);
        EXPECT_LT(static_cast<double>(c.high) - highest, span * 0.01);
    }
    float sum = 0.0f;
    for (int i = 0; i < 10000; ++i) {
        sum += random.Value();
    }
    EXPECT_NEAR(sum / 10000.0f, 0.5f, 0.02f);
}

TEST(RandomTest, SameSeedSameSequenceAndCurrentIsInjectable) {
    StdRandom first(2024);
    StdRandom second(2024);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(first.Range(0, 1000000), second.Range(0, 1000000));
        ASSERT_EQ(first.Range(0.0f, 1.0f), second.Range(0.0f, 1.0f));
    }
    // The comma operator reseeds first and then draws, so the 200 earlier draws must leave no
    // trace in the result.
    const int afterSeed = (first.Seed(5), first.Range(0, 1 << 30));
    StdRandom fresh(5);
    EXPECT_EQ(afterSeed, fresh.Range(0, 1 << 30));

    StdRandom installed(1);
    StdRandom twin(1);
    Random::Install(&installed);
    EXPECT_EQ(&Random::Current(), &installed);
    // The twin has the same seed and no draws yet, so equal values show that the installed
    // generator did the drawing.
    EXPECT_EQ(Random::Current().Range(0, 1 << 30), twin.Range(0, 1 << 30));
    Random::Install(nullptr);
    EXPECT_NE(&Random::Current(), &installed);
}

}  // namespace
}  // namespace engine
