/*
 * Creates miner stats and derives the walking distance from the level.
 */
#include "economy/CorridorModel.h"

#include <algorithm>

#include "economy/CorridorLevelData.h"

namespace deadrock {

CorridorMinerStats& CorridorModel::AddMiner() {
    // Held by pointer, so returned references stay valid when the vector grows.
    miners_.push_back(std::make_unique<CorridorMinerStats>(*this));
    return *miners_.back();
}

double CorridorModel::WalkDistanceAt(int64_t level) const {
    // Level 401 of 800 gives 2 + 8 * 400 / 800 = 6.
    const int64_t clamped = std::clamp<int64_t>(level, 1, std::max(1, MaxLevel()));
    return CorridorLevelData::kWalkBase +
           CorridorLevelData::kWalkSpan *
               (static_cast<double>(clamped - 1) / static_cast<double>(std::max(1, MaxLevel())));
}

}  // namespace deadrock
