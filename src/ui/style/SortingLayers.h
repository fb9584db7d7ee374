#pragma once

#include <array>
#include <string_view>

namespace deadrock {

// The game's sorting layers, back to front; the app gives them to the world's render system.
inline constexpr std::array<std::string_view, 6> kSortingLayers{"Background", "Default", "Mine",
                                                                "Characters", "Effects", "UI"};

// The same names for the renderers and sorting groups that pick one.
inline constexpr const char* kLayerBackground = "Background";
inline constexpr const char* kLayerDefault = "Default";
inline constexpr const char* kLayerMine = "Mine";
inline constexpr const char* kLayerCharacters = "Characters";
inline constexpr const char* kLayerEffects = "Effects";
inline constexpr const char* kLayerUi = "UI";

}  // namespace deadrock
