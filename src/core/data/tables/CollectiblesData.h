#pragma once

#include <cstdint>
#include <vector>

namespace deadrock {

// Rows of "Data/Collectible": the worker cards. Ids 0-9 are mine-shaft cards, 10-19 warehouse
// cards, 20-29 elevator cards.
class CollectiblesData {
public:
    struct Parameter {
        int32_t id = 0;
        int32_t type = 0;
        int32_t rarity = 0;  // 0 common to 3 legendary
        int32_t variant = 0;
        int32_t levemMax = 0;  // highest level
        bool isActive = false;
        int32_t secondaryEff = 0;     // kind of secondary effect
        int32_t secondaryEffTar = 0;  // its target

        bool operator==(const Parameter&) const = default;
    };

    std::vector<Parameter> Parameters;
};

}  // namespace deadrock
