#pragma once

#include <cstdint>

namespace deadrock {

// What flying icons stand for; it picks the counter they fly to.
enum class FlyingIconKind : int32_t {
    SuperCash = 0,
    IdleCash = 2,
    Cash = 3,
    SkillPoints = 4,
    Chests = 5,
};

}  // namespace deadrock
