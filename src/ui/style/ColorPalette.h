#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/math/Color.h"

namespace deadrock {

// The few colours the code sets, parsed once from their HTML strings.
class ColorPalette {
public:
    // Text colour of the rank label, by manager rank - 1 (Junior, Senior, Executive).
    static const std::array<engine::Color, 3>& ManagerRankColors();
    // Tint of a button that cannot be pressed.
    static const engine::Color& DisabledTint();
    // Card colour by rarity 0..3 (Common, Rare, Epic, Legendary).
    static const std::array<engine::Color, 4>& RarityColors();

    // Checked reads for ranks and rarities from saves or tables: white (no tint) when out of range.
    static engine::Color ManagerRankColor(int32_t rank);
    static engine::Color RarityColor(int32_t rarity);

    // An HTML colour string as a colour, read as UIHelpers::ParseHtmlColor reads it; opaque white when it
    // does not parse.
    static engine::Color ParseOrWhite(std::string_view html);
};

}  // namespace deadrock
