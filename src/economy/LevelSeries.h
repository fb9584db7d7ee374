#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace deadrock {

// The level columns that every area shares (cost, gem reward, milestone flag), by level 1..MaxLevel,
// with the running cost sums and the milestone neighbours worked out once so that every query is O(1)
// or O(log n). Read-only after construction and shared by every model of the area.
class LevelSeries {
public:
    struct Row {
        double cost = 0.0;    // price of reaching the level from the one below
        double reward = 0.0;  // gems granted on reaching the level
        bool milestone = false;
    };

    LevelSeries() = default;
    // rows[i] is level i + 1. A cost that is negative or not finite makes that level unbuyable.
    explicit LevelSeries(const std::vector<Row>& rows);

    int32_t MaxLevel() const { return maxLevel_; }
    // A level moved into 1..MaxLevel (the table's rows).
    int32_t Clamp(int32_t level) const;
    // The entry of a level in a by-level column that, like this series, keeps a neutral entry at 0.
    std::size_t Index(int32_t level) const { return static_cast<std::size_t>(Clamp(level)); }

    double CostAt(int32_t level) const { return cost_[Index(level)]; }
    double RewardAt(int32_t level) const { return reward_[Index(level)]; }
    bool IsMilestone(int32_t level) const;
    // The first milestone above `level`, 0 when none lies above it (also at or past the maximum).
    int32_t NextMilestone(int32_t level) const;
    // The last milestone at or below `level`, 1 when there is none.
    int32_t PreviousMilestone(int32_t level) const;
    // The first milestone among level + 1 .. level + levelOffset (never past the maximum), 0 when none.
    int32_t NextMilestoneWithin(int32_t level, int32_t levelOffset) const;

    // Gems for climbing from `level` by n levels, summed in level order; 0 for level < 0 or n < 1 and
    // nothing past the maximum.
    double RewardForLevels(int32_t level, int32_t n) const;

    // The price of the n levels above `level` times `factor`, from the running sums; 0 for n < 1. The
    // caller keeps level + n within the table.
    double Price(int32_t level, int32_t n, double factor) const;
    // The largest k with Price(level, k, factor) <= amount, at most the levels left; 0 from a level of 0
    // or below, at the maximum, or for an amount that is not positive.
    int32_t AffordableLevels(int32_t level, double amount, double factor) const;

private:
    int32_t maxLevel_ = 0;
    // Index 0 is a neutral entry so that an empty series still answers.
    std::vector<double> cost_{0.0};
    std::vector<double> reward_{0.0};
    std::vector<double> runningCost_{0.0};  // [l] = cost of levels 1..l
    std::vector<int32_t> next_{0};          // [l] = first milestone above l, or 0
    std::vector<int32_t> previous_{1};      // [l] = last milestone at or below l, or 1
    std::vector<bool> milestone_{false};
};

}  // namespace deadrock
