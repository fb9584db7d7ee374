#pragma once

#include <cstdint>
#include <vector>

namespace deadrock {

// Rows of "Data/Elevator": the elevator's stats at every level.
class ElevatorEntity {
public:
    struct Param {
        int32_t level = 0;
        double cost = 0.0;
        double speed = 0.0;
        double capacity = 0.0;
        double loadingSpeed = 0.0;
        bool nextUpdate = false;  // milestone
        double reward = 0.0;      // gems granted on reaching the level

        bool operator==(const Param&) const = default;
    };

    std::vector<Param> Params;
};

}  // namespace deadrock
