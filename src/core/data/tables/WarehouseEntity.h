#pragma once

#include <cstdint>
#include <vector>

namespace deadrock {

// Rows of "Data/Warehouse": the warehouse's stats at every level.
class WarehouseEntity {
public:
    struct Param {
        int32_t level = 0;
        double cost = 0.0;
        int32_t workers = 0;    // transporters
        double capacity = 0.0;  // load per transporter
        int32_t walkingSpeed = 0;
        double loadingSpeed = 0.0;
        bool nextUpdate = false;  // milestone
        double reward = 0.0;      // gems granted on reaching the level

        bool operator==(const Param&) const = default;
    };

    std::vector<Param> Params;
};

}  // namespace deadrock
