#pragma once

#include <cstdint>
#include <vector>

namespace deadrock {

// Rows of "Data/Mine": price, production factor and gem reward of each mine index at each prestige count.
// The same rows serve all continents.
class MineFactorsEntity {
public:
    struct Param {
        int32_t prestige = 0;  // prestige count the row applies to
        int32_t number = 0;    // mine index within its continent, 0 to 4
        double cost =
            0.0;  // cash price: of buying the mine at prestige 0, of prestiging to this count otherwise
        double factor = 0.0;  // the mine's production factor at this prestige
        double reward = 0.0;  // gems granted for prestiging to this count

        bool operator==(const Param&) const = default;
    };

    std::vector<Param> Params;
};

}  // namespace deadrock
