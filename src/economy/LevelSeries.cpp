/*
 * Lays the level rows out as columns indexed by level, and fills in the running cost sums and
 * milestone neighbours during construction. The queries then read those columns, bounding the
 * level they are given before indexing. AffordableLevels is a binary search over Price, which
 * itself is one subtraction of two running sums.
 */
#include "economy/LevelSeries.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace deadrock {

LevelSeries::LevelSeries(const std::vector<Row>& rows) : maxLevel_(static_cast<int32_t>(rows.size())) {
    const size_t count = rows.size() + 1;
    cost_.assign(count, 0.0);
    reward_.assign(count, 0.0);
    runningCost_.assign(count, 0.0);
    milestone_.assign(count, false);
    next_.assign(count, 0);
    previous_.assign(count, 1);
    for (size_t level = 1; level < count; ++level) {
        const Row& row = rows[level - 1];
        const bool usable = std::isfinite(row.cost) && row.cost >= 0.0;
        // Infinity carries into the running sums of this level and every later one, so a finite
        // amount never buys a range that includes it.
        cost_[level] = usable ? row.cost : std::numeric_limits<double>::infinity();
        reward_[level] = row.reward;
        milestone_[level] = row.milestone;
        runningCost_[level] = runningCost_[level - 1] + cost_[level];
        previous_[level] = row.milestone ? static_cast<int32_t>(level) : previous_[level - 1];
    }
    int32_t next = 0;
    // Storing the entry before updating next keeps it strictly above its own level: with
    // milestones at 10 and 25, next_[9] is 10 and next_[10] is 25, while previous_[10] is 10.
    for (size_t level = count; level-- > 0;) {
        next_[level] = next;
        if (milestone_[level]) {
            next = static_cast<int32_t>(level);
        }
    }
    // Done after the running sums are built, so runningCost_[0] stays 0. Without rows, entry 0 is
    // copied onto itself.
    cost_[0] = cost_[std::min<size_t>(1, count - 1)];
    reward_[0] = reward_[std::min<size_t>(1, count - 1)];
}

int32_t LevelSeries::Clamp(int32_t level) const {
    if (maxLevel_ < 1) {
        return 0;
    }
    return std::clamp(level, 1, maxLevel_);
}

bool LevelSeries::IsMilestone(int32_t level) const {
    return level >= 1 && level <= maxLevel_ && milestone_[static_cast<size_t>(level)];
}

int32_t LevelSeries::NextMilestone(int32_t level) const {
    if (level >= maxLevel_) {
        return 0;
    }
    return next_[static_cast<size_t>(std::max(level, 0))];
}

int32_t LevelSeries::PreviousMilestone(int32_t level) const {
    if (level < 1 || maxLevel_ < 1) {
        return 1;
    }
    return previous_[static_cast<size_t>(std::min(level, maxLevel_))];
}

int32_t LevelSeries::NextMilestoneWithin(int32_t level, int32_t levelOffset) const {
    if (level < 0 || levelOffset < 1) {
        return 0;
    }
    const int32_t next = NextMilestone(level);
    return next != 0 && static_cast<int64_t>(next) - level <= levelOffset ? next : 0;
}

double LevelSeries::RewardForLevels(int32_t level, int32_t n) const {
    if (level < 0 || n < 1) {
        return 0.0;
    }
    // The 64-bit sum keeps a huge n from overflowing before the cap applies.
    const int64_t last = std::min<int64_t>(static_cast<int64_t>(level) + n, maxLevel_);
    double sum = 0.0;
    for (int64_t l = static_cast<int64_t>(level) + 1; l <= last; ++l) {
        sum += reward_[static_cast<size_t>(l)];
    }
    return sum;
}

double LevelSeries::Price(int32_t level, int32_t n, double factor) const {
    if (n < 1) {
        return 0.0;
    }
    const int32_t from = std::clamp(level, 0, maxLevel_);
    const int32_t to = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(from) + n, maxLevel_));
    // Costs of 10, 20 and 30 give running sums 0, 10, 30 and 60, so two levels from level 1 cost
    // 60 - 10 = 50 before the factor.
    return (runningCost_[static_cast<size_t>(to)] - runningCost_[static_cast<size_t>(from)]) * factor;
}

int32_t LevelSeries::AffordableLevels(int32_t level, double amount, double factor) const {
    // The negated comparison also turns away a NaN amount.
    if (level <= 0 || level >= maxLevel_ || !(amount > 0.0)) {
        return 0;
    }
    // Costs are never negative, so the price grows with the count and the affordable counts are a prefix.
    int32_t low = 0;                       // affordable
    int32_t high = maxLevel_ - level + 1;  // first count known to be unaffordable (or past the end)
    // With those costs, level 1, factor 1 and an amount of 25, count 1 costs 20 and fits, count 2
    // costs 50 and does not, so the result is 1.
    while (high - low > 1) {
        const int32_t mid = low + (high - low) / 2;
        if (Price(level, mid, factor) <= amount) {
            low = mid;
        } else {
            high = mid;
        }
    }
    return low;
}

}  // namespace deadrock
