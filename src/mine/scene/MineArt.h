#pragma once

namespace deadrock {

// Resource paths of the mine's own pictures that the theme paths do not cover (src/mine/README.md lists
// them for the art). A missing picture draws nothing.
class MineArt {
public:
    MineArt() = delete;

    static constexpr const char* kClosedCover = "Images/Gameplay/Mine/closed_cover";
    static constexpr const char* kNewShaftSign = "Images/Gameplay/Mine/new_shaft_sign";
    static constexpr const char* kLevelArrow = "Images/Gameplay/Mine/level_arrow";
    static constexpr const char* kElevatorShaft = "Images/Gameplay/Mine/elevator_shaft";
    static constexpr const char* kProgressBar = "Images/Gameplay/Mine/progress_bar";
    static constexpr const char* kPieceUpper = "Images/Gameplay/Mine/piece_1";
    static constexpr const char* kPieceLower = "Images/Gameplay/Mine/piece_2";
    static constexpr const char* kMarkerUpper = "Images/Gameplay/Mine/marker_1";
    static constexpr const char* kMarkerLower = "Images/Gameplay/Mine/marker_2";
    static constexpr const char* kHudBar = "Images/UI/Hud/top_bar";
    static constexpr const char* kHudButton = "Images/UI/Hud/button";
    static constexpr const char* kHudGlow = "Images/UI/Hud/glow";
    static constexpr const char* kThemeSprites[6] = {
        "Images/Gameplay/Continent/Grass/themeA",  "Images/Gameplay/Continent/Grass/themeB",
        "Images/Gameplay/Continent/Sand/themeA",   "Images/Gameplay/Continent/Sand/themeB",
        "Images/Gameplay/Continent/Sakura/themeA", "Images/Gameplay/Continent/Sakura/themeB"};
};

}  // namespace deadrock
