/*
 * Sorts the shaft table's rows into one tier per shaft number in two passes: the first finds the
 * highest number, the second collects row pointers.
 */
#include "economy/CorridorLevelData.h"

#include <algorithm>

#include "economy/LevelRows.h"

namespace deadrock {

CorridorLevelData::CorridorLevelData(const CorridorEntity& table) {
    int32_t tierCount = 0;
    for (const CorridorEntity::Param& row : table.Params) {
        tierCount = std::max(tierCount, row.tier);
    }
    std::vector<std::vector<const CorridorEntity::Param*>> byTier(static_cast<size_t>(tierCount));
    for (const CorridorEntity::Param& row : table.Params) {
        // Rows with a tier below 1 are dropped, since tier - 1 would not be a valid index.
        if (row.tier >= 1) {
            byTier[static_cast<size_t>(row.tier - 1)].push_back(&row);
        }
    }
    tiers_.reserve(byTier.size());
    for (const auto& rows : byTier) {
        tiers_.emplace_back(ArrangeByLevel(rows, kMaxLevel));
    }
}

const CorridorTier* CorridorLevelData::Tier(int32_t shaftNumber) const {
    if (shaftNumber < 1 || shaftNumber > TierCount()) {
        return nullptr;
    }
    const CorridorTier& tier = tiers_[static_cast<size_t>(shaftNumber - 1)];
    // A gap in the shaft numbers leaves an empty tier.
    return tier.Empty() ? nullptr : &tier;
}

}  // namespace deadrock
