/*
 * Checks how many levels an amount of cash buys, what a run of levels costs, and how a level table
 * finds milestones and sums rewards. The calculator tests build a small LevelSeries from bare
 * costs and pair it with a stub effect of fixed multiplier and scale, so the expected counts can
 * be worked out by hand. The LevelSeries tests query the table directly. Level n is row n - 1, and
 * a purchase made at level n starts with the price of level n + 1.
 */
#include "economy/BulkUpgradeCalculator.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "economy/AreaEffectBonus.h"
#include "economy/LevelSeries.h"

namespace deadrock {
namespace {

class FixedCostEffect final : public AreaEffectBonus {
public:
    FixedCostEffect(double multiplier, double scale) : multiplier_(multiplier), scale_(scale) {}
    double CostMultiplier() const override { return multiplier_; }
    double CostScale() const override { return scale_; }
    // Exactly 1.0 must report kNone, because a neutral effect also switches the scale off.
    int32_t Kind() const override { return multiplier_ == 1.0 ? kNone : 10; }

private:
    double multiplier_;
    double scale_;
};

LevelSeries SeriesOfCosts(const std::vector<double>& costs) {
    std::vector<LevelSeries::Row> rows;
    for (double cost : costs) {
        rows.push_back({cost, 0.0, false});
    }
    return LevelSeries(rows);
}

struct AffordCase {
    double multiplier;
    double scale;
    int32_t level;
    double amount;
    int32_t expected;
};

TEST(BulkUpgradeCalculator, CountsTheLevelsAnAmountPaysFor) {
    const LevelSeries levels = SeriesOfCosts({10, 20, 30, 40});
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // From level 1 the running totals are 20, 50 and 90. With 0.5 and scale 0.5 they shrink to 5,
    // 12.5 and 22.5, so 25 buys three; with 1.2 the scale is left out, giving 24 and 60, so 30
    // buys one. Levels below 1 or at the top, and amounts that are zero, negative or NaN, buy
    // nothing.
    const std::vector<AffordCase> cases = {
        {1.0, 1.0, 1, 49, 1},  {1.0, 1.0, 1, 50, 2},  {1.0, 1.0, 1, 90, 3},  {1.0, 1.0, 1, 19.99, 0},
        {1.0, 1.0, 1, 1e9, 3}, {0.5, 1.0, 1, 25, 2},  {0.5, 0.5, 1, 25, 3},  {1.2, 0.5, 1, 30, 1},
        {1.0, 1.0, 4, 1e9, 0}, {1.0, 1.0, 5, 1e9, 0}, {1.0, 1.0, 0, 1e9, 0}, {1.0, 1.0, -3, 1e9, 0},
        {1.0, 1.0, 2, 0, 0},   {1.0, 1.0, 2, -5, 0},  {1.0, 1.0, 2, nan, 0}, {0.0, 1.0, 1, 1, 3},
    };
    for (const AffordCase& c : cases) {
        const FixedCostEffect effect(c.multiplier, c.scale);
        const BulkUpgradeCalculator calculator(levels, effect);
        EXPECT_EQ(calculator.AffordableLevels(c.level, c.amount), c.expected)
            << "multiplier " << c.multiplier << " scale " << c.scale << " level " << c.level << " amount "
            << c.amount;
    }
}

TEST(BulkUpgradeCalculator, PricesLevelsWithTheSameFactorItCountsWith) {
    const LevelSeries levels = SeriesOfCosts({10, 20, 30, 40});
    const FixedCostEffect discount(0.8, 0.9);
    const BulkUpgradeCalculator calculator(levels, discount);
    EXPECT_DOUBLE_EQ(calculator.PriceOfLevels(1, 3), 90 * 0.72);
    EXPECT_EQ(calculator.PriceOfLevels(1, 0), 0.0);
    const FixedCostEffect surcharge(1.2, 0.5);
    const BulkUpgradeCalculator dearer(levels, surcharge);
    // A surcharge ignores the scale: 30 + 40 is multiplied by 1.2, not by 0.6.
    EXPECT_DOUBLE_EQ(dearer.PriceOfLevels(2, 2), 70 * 1.2);
}

TEST(BulkUpgradeCalculator, SwitchesToTheEffectTheModelInstalls) {
    const LevelSeries levels = SeriesOfCosts({10, 20, 30, 40});
    const FixedCostEffect neutral(1.0, 0.5);
    // The largest double below 1, so a comparison with a tolerance would wrongly treat it as
    // neutral.
    const FixedCostEffect barelyCheaper(std::nextafter(1.0, 0.0), 0.5);
    BulkUpgradeCalculator calculator(levels, neutral);
    EXPECT_FALSE(calculator.HasCostEffect());
    EXPECT_EQ(calculator.AffordableLevels(1, 25), 1);
    calculator.SetEffect(barelyCheaper);
    // Any difference from exactly 1 is a cost effect, and then the research scale applies.
    EXPECT_TRUE(calculator.HasCostEffect());
    // The totals 20 and 50 are now about halved, so 25 just covers two levels; without the scale
    // it covered one.
    EXPECT_EQ(calculator.AffordableLevels(1, 25), 2);
}

TEST(BulkUpgradeCalculator, NeverSellsALevelWhosePriceIsUnusable) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const LevelSeries levels = SeriesOfCosts({10, 20, nan, 40, -5});
    const FixedCostEffect neutral(1.0, 1.0);
    const BulkUpgradeCalculator calculator(levels, neutral);
    // Level 2 is bought for 20, then the NaN of level 3 ends the count however large the amount.
    EXPECT_EQ(calculator.AffordableLevels(1, 1e12), 1);
    EXPECT_TRUE(std::isinf(calculator.PriceOfLevels(1, 2)));
    // Level 4 has a usable price of 40 of its own, yet it is not sold from level 3: the bad row
    // below it blocks it too.
    EXPECT_EQ(calculator.AffordableLevels(3, 1e12), 0);
    EXPECT_EQ(calculator.AffordableLevels(4, 1e12), 0);
}

TEST(LevelSeries, FindsMilestonesAroundALevel) {
    std::vector<LevelSeries::Row> rows(10);
    for (int32_t level : {3, 7, 10}) {
        rows[static_cast<size_t>(level - 1)].milestone = true;
    }
    const LevelSeries levels(rows);
    struct Case {
        int32_t level;
        int32_t next;
        int32_t previous;
    };
    // The next milestone lies strictly above the level, with 0 for none; the previous one may be
    // the level itself, with 1 for none.
    for (const Case& c : std::vector<Case>{{-4, 3, 1},
                                           {0, 3, 1},
                                           {1, 3, 1},
                                           {3, 7, 3},
                                           {6, 7, 3},
                                           {7, 10, 7},
                                           {9, 10, 7},
                                           {10, 0, 10},
                                           {15, 0, 10}}) {
        EXPECT_EQ(levels.NextMilestone(c.level), c.next) << "level " << c.level;
        EXPECT_EQ(levels.PreviousMilestone(c.level), c.previous) << "level " << c.level;
    }
    // The reach is inclusive: one level up from 1 ends at 2 and misses the milestone at 3, two
    // levels up land on it.
    EXPECT_EQ(levels.NextMilestoneWithin(1, 1), 0);
    EXPECT_EQ(levels.NextMilestoneWithin(1, 2), 3);
    EXPECT_EQ(levels.NextMilestoneWithin(8, 100), 10);
    EXPECT_EQ(levels.NextMilestoneWithin(10, 5), 0);
    // A negative level is refused here, although NextMilestone accepts one and answers 3.
    EXPECT_EQ(levels.NextMilestoneWithin(-1, 5), 0);
    EXPECT_EQ(levels.NextMilestoneWithin(2, -1), 0);
}

TEST(LevelSeries, SumsLevelRewardsWithinTheTable) {
    std::vector<LevelSeries::Row> rows;
    // Each reward equals its level number, so a sum shows which levels were paid: 5 plus two
    // levels gives 6 + 7, and a count past the table stops at 10.
    for (int32_t level = 1; level <= 10; ++level) {
        rows.push_back({1.0, static_cast<double>(level), false});
    }
    const LevelSeries levels(rows);
    EXPECT_EQ(levels.RewardForLevels(5, 2), 6.0 + 7.0);
    EXPECT_EQ(levels.RewardForLevels(0, 1), 1.0);
    EXPECT_EQ(levels.RewardForLevels(5, 0), 0.0);
    EXPECT_EQ(levels.RewardForLevels(-1, 5), 0.0);
    EXPECT_EQ(levels.RewardForLevels(8, 50), 9.0 + 10.0);
    EXPECT_EQ(levels.RewardForLevels(10, 1), 0.0);
}

TEST(LevelSeries, AnEmptyTableAnswersWithoutReadingRows) {
    const LevelSeries levels;
    EXPECT_EQ(levels.MaxLevel(), 0);
    EXPECT_EQ(levels.CostAt(1), 0.0);
    EXPECT_EQ(levels.NextMilestone(1), 0);
    EXPECT_EQ(levels.PreviousMilestone(1), 1);
    EXPECT_EQ(levels.AffordableLevels(1, 100.0, 1.0), 0);
    EXPECT_EQ(levels.RewardForLevels(0, 3), 0.0);
}

}  // namespace
}  // namespace deadrock
