#pragma once

#include <cstdint>
#include <vector>

#include "core/data/tables/CorridorEntity.h"
#include "economy/CorridorTier.h"

namespace deadrock {

// The shaft design table arranged by shaft number (the rows' `tier`) and level, built once and shared
// by every mine: the same shaft number at the same level reads the same row in every mine.
class CorridorLevelData {
public:
    static constexpr int32_t kMaxLevel = 800;
    // The miners' way to the rock face is kWalkBase + kWalkSpan * (level - 1) / MaxLevel.
    static constexpr int32_t kWalkBase = 2;
    static constexpr int32_t kWalkSpan = 8;

    CorridorLevelData() = default;
    explicit CorridorLevelData(const CorridorEntity& table);

    // The highest shaft number that has rows.
    int32_t TierCount() const { return static_cast<int32_t>(tiers_.size()); }
    // The rows of a shaft number; nullptr when the table has none for it.
    const CorridorTier* Tier(int32_t shaftNumber) const;

private:
    std::vector<CorridorTier> tiers_;  // [n - 1] = shaft n
};

}  // namespace deadrock
