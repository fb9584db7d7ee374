#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace deadrock {

// Rows of "Data/Manager", in id order (a manager's id is its row position).
class ManagerEntity {
public:
    struct Param {
        int32_t id = 0;
        std::string name;
        int32_t rarity = 0;          // rank: 1 junior, 2 senior, 3 executive
        int32_t effect = 0;          // ManagerEffectKind of the active skill
        int32_t positionInArea = 0;  // AreaKind the manager works in
        double multiValue = 0.0;     // strength of the effect; rows with 0 are never offered for hire
        double activateTime = 0.0;   // seconds the skill stays active
        double cooldownTime = 0.0;   // seconds before the skill can be used again

        bool operator==(const Param&) const = default;
    };

    std::vector<Param> Params;
};

}  // namespace deadrock
