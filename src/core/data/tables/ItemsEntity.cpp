#include "core/data/tables/ItemsEntity.h"

#include <array>
#include <string_view>

#include <fmt/format.h>

#include "core/data/assets/ThemePaths.h"
#include "core/data/format/BigNumberFormatter.h"

namespace deadrock {

namespace {

constexpr std::array<std::string_view, 4> kRarityNames = {"Common", "Rare", "Epic", "Legendary"};

// A name from a fixed table; a value the table lacks has no name (and no blank for it in the text).
template <size_t N>
std::string NamedPart(const std::array<std::string_view, N>& names, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= N) {
        return "";
    }
    return fmt::format(" {}", names[static_cast<size_t>(index)]);
}

}  // namespace

std::string ItemsEntity::Param::ItemDescription() const {
    switch (type) {
        case kGems:
            return BigNumberFormatter::FormatNumber(cashGainAmount) + " Gem";
        case kIncomeBoost:
            return "x" + BigNumberFormatter::FormatDecimal(incomeIncreaseFactor) + " Income for " +
                   BigNumberFormatter::FormatDuration(activateTime, false);
        case kSkillPoints:
            return fmt::format("{}{} Skill Point", skillPoint, NamedPart(ThemePaths::ThemeNames, skillID));
        case kChests:
            return fmt::format("{}{} Chest", numberOfChest, NamedPart(kRarityNames, typeOfChest));
        default:
            return "";
    }
}

}  // namespace deadrock
