#pragma once

#include <cstdint>
#include <vector>

namespace deadrock {

// Rows of "Data/Corridor": the stats of every mine shaft (tier) at every level.
class CorridorEntity {
public:
    struct Param {
        int32_t tier = 0;  // shaft number
        int32_t level = 0;
        double cost = 0.0;        // cash price of the level
        int32_t workers = 0;      // miners at this level
        double gainPerSec = 0.0;  // extraction per second before the production factors
        double capacity = 0.0;    // load per miner before the production factors
        int32_t walkingSpeed = 0;
        bool nextUpdate = false;  // the level is a milestone
        double reward = 0.0;      // gems granted on reaching the level

        bool operator==(const Param&) const = default;
    };

    std::vector<Param> Params;
};

}  // namespace deadrock
