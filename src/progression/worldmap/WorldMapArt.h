/*
 * Keeps the resource paths of the world map's images as compile-time constants, so that code
 * drawing the map can refer to a picture by name instead of repeating its path.
 */
#pragma once

#include <array>

namespace deadrock {

// The world map's pictures.
struct WorldMapArt {
    // Index 0 is grass, 1 is sand and 2 is sakura. The length is part of the array's type, so
    // adding a band means changing the 3 as well.
    static constexpr std::array<const char*, 3> kBands{"Images/UI/Worldmap/wm_band_grass",
                                                       "Images/UI/Worldmap/wm_band_sand",
                                                       "Images/UI/Worldmap/wm_band_sakura"};
    // These are pointers to string literals, which last for the whole program and need no owner.
    // The paths carry no file extension.
    static constexpr const char* kPinNode = "Images/UI/Worldmap/wm_pin";
    static constexpr const char* kPinLocked = "Images/UI/Worldmap/wm_pin_locked";
    static constexpr const char* kPinRing = "Images/UI/Worldmap/wm_pin_ring";
    static constexpr const char* kPinFocus = "Images/UI/Worldmap/wm_pin_focus";
    static constexpr const char* kPadlock = "Images/UI/Worldmap/wm_padlock";
    static constexpr const char* kGoButton = "Images/UI/Worldmap/wm_go";
    static constexpr const char* kCloudLeft = "Images/UI/Worldmap/wm_cloud_left";
    static constexpr const char* kCloudRight = "Images/UI/Worldmap/wm_cloud_right";
    static constexpr const char* kTopBar = "Images/UI/Worldmap/wm_top_bar";
    static constexpr const char* kBottomBar = "Images/UI/Worldmap/wm_bottom_bar";
    static constexpr const char* kCollectTab = "Images/UI/Worldmap/wm_tab_collect";
    static constexpr const char* kPrestigeTab = "Images/UI/Worldmap/wm_tab_prestige";
    static constexpr const char* kPanel = "Images/UI/Worldmap/wm_panel";
    static constexpr const char* kBack = "Images/UI/Worldmap/wm_back";
    static constexpr const char* kLab = "Images/UI/Worldmap/wm_lab";
    static constexpr const char* kWorkshop = "Images/UI/Worldmap/wm_workshop";
    static constexpr const char* kExpedition = "Images/UI/Worldmap/wm_expedition";
};

}  // namespace deadrock
