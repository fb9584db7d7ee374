#pragma once

#include <cstdint>
#include <vector>

namespace deadrock {

// Rows of "Data/Skill": the research skills of the three continents' skill trees.
class SkillEntity {
public:
    struct Param {
        int32_t id = 0;
        int32_t parent = 0;   // id of the skill this one hangs under
        int32_t effect = 0;   // kind of research effect
        int32_t skillId = 0;  // continent whose tree holds the skill
        int32_t levelMax = 0;
        int32_t pointMax = 0;           // skill points that fill the skill completely
        std::vector<double> paramPosX;  // effect value in percent by level: level L at position L - 1
        int32_t paramPosY =
            0;  // target of the effect (for the single-mine income effect the global mine index)
        std::vector<int32_t> point;  // skill points the next level costs, by current level

        bool operator==(const Param&) const = default;
    };

    std::vector<Param> Params;
};

}  // namespace deadrock
