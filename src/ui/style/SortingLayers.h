#pragma once

#include <array>
#include <string_view>

namespace deadrock {

// The game's sorting layers, back to front; the app gives them to the world's render system.
inline constexpr std::array<std::string_view, 6> kSortingLayers{"Background", "Default", "Mine",
                                                                "Characters", "Effects", "UI"};

}  // namespace deadrock
