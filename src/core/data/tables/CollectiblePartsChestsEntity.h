#pragma once

#include <cstdint>
#include <vector>

namespace deadrock {

// Rows of "Data/CollectibleChest": one per chest kind.
class CollectiblePartsChestsEntity {
public:
    struct Param {
        int32_t id = 0;  // chest kind
        int32_t part = 0;
        int32_t otherPart = 0;
        double cost = 0.0;  // price in gems

        bool operator==(const Param&) const = default;
    };

    std::vector<Param> Params;
};

}  // namespace deadrock
