/*
 * Parses the colours on first request into function-local statics and hands out references to
 * them, so later reads cost no parsing. The two lookups by number check their range before
 * indexing and return white by value otherwise.
 */
#include "ui/style/ColorPalette.h"

#include "ui/widgets/UIHelpers.h"

namespace deadrock {

engine::Color ColorPalette::ParseOrWhite(std::string_view html) {
    return UIHelpers::ParseHtmlColor(html);
}

const std::array<engine::Color, 3>& ColorPalette::ManagerRankColors() {
    static const std::array<engine::Color, 3> colors{ParseOrWhite("#FF992B"), ParseOrWhite("#FF5044"),
                                                     ParseOrWhite("#21C8FF")};
    return colors;
}

const engine::Color& ColorPalette::DisabledTint() {
    static const engine::Color tint = ParseOrWhite("#A5A5A5E2");
    return tint;
}

const std::array<engine::Color, 4>& ColorPalette::RarityColors() {
    static const std::array<engine::Color, 4> colors{ParseOrWhite("#C8C8D5FF"), ParseOrWhite("#4DA2E3FF"),
                                                     ParseOrWhite("#CB4EFFFF"), ParseOrWhite("#F19718FF")};
    return colors;
}

engine::Color ColorPalette::ManagerRankColor(int32_t rank) {
    // Ranks count from 1, so rank 3 reads entry 2, while rank 0 falls back to white.
    return rank >= 1 && rank <= 3 ? ManagerRankColors()[rank - 1] : engine::Color::White();
}

engine::Color ColorPalette::RarityColor(int32_t rarity) {
    // Rarities count from 0 and need no shift.
    return rarity >= 0 && rarity < 4 ? RarityColors()[rarity] : engine::Color::White();
}

}  // namespace deadrock
