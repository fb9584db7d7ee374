#pragma once

#include <string_view>

#include "ui/widgets/GameButton.h"

namespace deadrock {

// A GameButton whose glow, the child named "Background", turns steadily (the side buttons of the mine
// and the chest badge). The turn follows real time, so it looks the same at any frame rate and while the
// game's time is frozen. Without such a child it is a plain GameButton.
class RotatingGlowButton : public GameButton {
public:
    static constexpr std::string_view kGlowChild = "Background";
    // 2 degrees a frame at the game's 60 frames per second.
    static constexpr float kDegreesPerSecond = 120.0f;

protected:
    void Update() override;
};

}  // namespace deadrock
