#pragma once

#include <cstdint>
#include <vector>

namespace deadrock {

// Rows of "Data/CollectibleLootTable": for each chest kind, which collectible rarity (and how many parts)
// a roll yields. A row covers the rolls r with min <= r < max.
class CollectiblePartsLootTablesEntity {
public:
    struct Param {
        int32_t id = 0;      // chest kind
        int32_t rarity = 0;  // collectible rarity the row yields
        int32_t amount = 0;  // parts granted
        int32_t min = 0;
        int32_t max = 0;

        bool ContainsRoll(int32_t roll) const { return min <= roll && roll < max; }

        bool operator==(const Param&) const = default;
    };

    std::vector<Param> Params;
};

}  // namespace deadrock
