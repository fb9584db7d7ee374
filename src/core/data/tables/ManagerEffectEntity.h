/*
 * Holds the manager effect rows as plain values, each an id, a name and a position, comparable
 * member by member.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace deadrock {

// Rows of "Data/ManagerEffect".
class ManagerEffectEntity {
public:
    struct Param {
        int32_t id = 0;
        std::string name;
        int32_t position = 0;

        bool operator==(const Param&) const = default;
    };

    std::vector<Param> Params;
};

}  // namespace deadrock
