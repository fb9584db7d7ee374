#pragma once

#include <string>

namespace engine {

// One entry of the game-services achievement catalogue: its identifier and the name the player sees.
struct AchievementDescription {
    std::string id;
    std::string title;
};

// The player's progress on one achievement, 0 to 100.
struct AchievementProgress {
    std::string id;
    double percent = 0.0;
};

}  // namespace engine
