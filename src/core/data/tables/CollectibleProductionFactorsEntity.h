#pragma once

#include <cstdint>
#include <vector>

namespace deadrock {

// Rows of "Data/CollectibleProduct": a card's factors at each level.
class CollectibleProductionFactorsEntity {
public:
    struct Param {
        int32_t id = 0;  // collectible id
        int32_t level = 0;
        double factor = 0.0;     // production factor of the card at this level
        int32_t required = 0;    // parts needed to reach the level
        double secondEff = 0.0;  // value of the secondary effect at this level

        bool operator==(const Param&) const = default;
    };

    std::vector<Param> Params;
};

}  // namespace deadrock
