#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/data/Enums.h"

namespace deadrock {

// Inline icon tags for rich text: `<sprite="sheet" name="entry">`. Amounts in labels, prompts and popups
// carry them in front of the number. The tables are built on first use and never change.
class SpriteTags {
public:
    // The two sheets the tags name: interface icons and minerals. Both are packed at build time into
    // resources "Atlases/<sheet>".
    static constexpr std::string_view kInterfaceSheet = "sprites1";
    static constexpr std::string_view kMineralSheet = "resource";
    // Tag formats; {0} is the entry name.
    static constexpr std::string_view kInterfaceTagFormat = "<sprite=\"sprites1\" name=\"{0}\">";
    static constexpr std::string_view kMineralTagFormat = "<sprite=\"resource\" name=\"{0}\">";

    static constexpr int32_t kChestTagCount = 4;

    static const std::string& CashTag();
    static const std::string& SandCashTag();
    static const std::string& SakuraCashTag();
    static const std::string& SuperCashTag();
    static const std::string& BoltTag();
    static const std::string& ClockTag();
    static const std::string& MultiplierTag();
    static const std::string& InfinityTag();

    // Indexed by ResourceType (15).
    static const std::array<std::string, kResourceTypeCount>& ResourceTags();
    // Indexed by Continent.
    static const std::array<std::string, kContinentCount>& SkillPointTags();
    // Indexed by ChestType 0..3; the fifth chest kind has no tag.
    static const std::array<std::string, kChestTagCount>& ChestTags();
    // [continent][mine index], in the mineral sheet.
    static const std::array<std::array<std::string, kMinesPerContinent>, kContinentCount>& MineralTags();

    // Checked lookups for values read from saves or tables: an unknown resource type shows the first
    // continent's cash icon; an unknown continent, chest or mine gives no tag at all.
    static const std::string& ResourceTag(int32_t resourceType);
    static const std::string& SkillPointTag(int32_t continent);
    static const std::string& ChestTag(int32_t chestType);
    static const std::string& MineralTag(int32_t continent, int32_t mineIndex);

    // A tag of either format for an entry name.
    static std::string InterfaceTag(std::string_view entry);
    static std::string MineralTagFor(std::string_view entry);
};

}  // namespace deadrock
