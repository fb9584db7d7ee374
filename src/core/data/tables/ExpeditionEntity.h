#pragma once

#include <cstdint>
#include <vector>

namespace deadrock {

// Rows of "Data/Expedition": one per expedition rarity.
class ExpeditionEntity {
public:
    struct Param {
        int32_t rarity = 0;  // an ExpeditionRarity
        int64_t minDuration = 0;
        int64_t maxDuration = 0;
        double cashMin = 0.0;
        double cashMax = 0.0;
        int32_t totalItems = 0;          // number of item rewards
        std::vector<int32_t> listItems;  // item ids that can be rewarded

        bool operator==(const Param&) const = default;
    };

    std::vector<Param> Params;
};

}  // namespace deadrock
