/*
 * Gathers the picture paths of the mine scene and its HUD as compile-time strings, so that code
 * names a constant instead of repeating a path. Nothing is loaded here. World pictures lie under
 * Images/Gameplay, interface pictures under Images/UI.
 */
#pragma once

namespace deadrock {

// Resource paths of the mine's own pictures that the theme paths do not cover (src/mine/README.md lists
// them for the art). A missing picture draws nothing.
class MineArt {
public:
    // The class serves only as a named scope; the deleted constructor keeps it from being
    // instantiated.
    MineArt() = delete;

    // The constants point to string literals, which live as long as the program: a caller may keep
    // the pointer and must not free it.
    static constexpr const char* kClosedCover = "Images/Gameplay/Mine/closed_cover";
    static constexpr const char* kNewShaftSign = "Images/Gameplay/Mine/new_shaft_sign";
    static constexpr const char* kNewShaftSignGem = "Images/Gameplay/Mine/new_shaft_sign_gem";
    static constexpr const char* kShaftNumber = "Images/Gameplay/Mine/shaft_number";
    static constexpr const char* kLevelArrow = "Images/Gameplay/Mine/level_arrow";
    static constexpr const char* kElevatorShaft = "Images/Gameplay/Mine/elevator_shaft";
    static constexpr const char* kProgressBar = "Images/Gameplay/Mine/progress_bar";
    // The file names count from 1: the upper piece is 1 and the lower piece 2, and the markers
    // below follow the same numbering.
    static constexpr const char* kPieceUpper = "Images/Gameplay/Mine/tier_piece_1";
    static constexpr const char* kPieceLower = "Images/Gameplay/Mine/tier_piece_2";
    static constexpr const char* kMarkerUpper = "Images/Gameplay/Mine/tier_marker_1";
    static constexpr const char* kMarkerLower = "Images/Gameplay/Mine/tier_marker_2";
    static constexpr const char* kHudBar = "Images/UI/Mine/top_bar";
    static constexpr const char* kHudCashPanel = "Images/UI/Mine/cash_panel";
    static constexpr const char* kHudIncomePanel = "Images/UI/Mine/income_panel";
    static constexpr const char* kHudGemPanel = "Images/UI/Mine/gem_panel";
    static constexpr const char* kHudMineBadge = "Images/UI/Mine/mine_badge";
    // Comes from the Common folder, unlike the other HUD pictures here, which lie under
    // Images/UI/Mine.
    static constexpr const char* kHudGlow = "Images/UI/Common/glow_rays";
    // Round HUD buttons with their symbol drawn in.
    static constexpr const char* kHudSettings = "Images/UI/Mine/icon_settings";
    static constexpr const char* kHudOverview = "Images/UI/Mine/icon_overview";
    static constexpr const char* kHudShop = "Images/UI/Mine/icon_shop";
    static constexpr const char* kHudWorldMap = "Images/UI/Mine/icon_worldmap";
    static constexpr const char* kHudAdBoost = "Images/UI/Mine/icon_adboost";
    static constexpr const char* kHudScrollTop = "Images/UI/Mine/icon_scroll_top";
    static constexpr const char* kHudScrollBottom = "Images/UI/Mine/icon_scroll_bottom";
    static constexpr const char* kHudRate = "Images/UI/Mine/icon_rate";
    static constexpr const char* kHudDaily = "Images/UI/Mine/icon_daily";
    static constexpr const char* kHudPrestige = "Images/UI/Mine/icon_prestige";
    static constexpr const char* kHudExpedition = "Images/UI/Mine/icon_expedition";
    static constexpr const char* kHudLaboratory = "Images/UI/Mine/icon_laboratory";
    // Pairs of themeA and themeB in the order Grass, Sand, Sakura, so index 3 is Sand themeB. The
    // order matters to code that picks by index. With the size fixed at 6, a removed entry would
    // leave a null pointer at the end, and a seventh would not compile.
    static constexpr const char* kThemeSprites[6] = {
        "Images/Gameplay/Continent/Grass/themeA",  "Images/Gameplay/Continent/Grass/themeB",
        "Images/Gameplay/Continent/Sand/themeA",   "Images/Gameplay/Continent/Sand/themeB",
        "Images/Gameplay/Continent/Sakura/themeA", "Images/Gameplay/Continent/Sakura/themeB"};
};

}  // namespace deadrock
