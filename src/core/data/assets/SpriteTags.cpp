/*
 * Builds the icon tags once and then hands out references to the stored strings. The first getter
 * or lookup that reaches Tables() runs BuildTables, which formats the entry names through
 * InterfaceTag and MineralTagFor; later calls only read. The plain getters return whole tables or
 * single tags, while the lookups by number check their range first and fall back to the cash tag
 * or to NoTag().
 */
#include "core/data/assets/SpriteTags.h"

#include <fmt/format.h>

namespace deadrock {

namespace {

struct TagTables {
    std::string cash;
    std::string sandCash;
    std::string sakuraCash;
    std::string superCash;
    std::string bolt;
    std::string clock;
    std::string multiplier;
    std::string infinity;
    std::array<std::string, kContinentCount> skillPoints;
    std::array<std::string, SpriteTags::kChestTagCount> chests;
    std::array<std::string, kResourceTypeCount> resources;
    std::array<std::array<std::string, kMinesPerContinent>, kContinentCount> minerals;
};

// Rows follow Continent and columns the mine index, in the same order as ThemePaths::MineralNames
// but in lower case. Keep both lists in step when a mineral moves.
constexpr std::array<std::array<std::string_view, kMinesPerContinent>, kContinentCount> kMineralEntries{{
    {"coal", "gold", "ruby", "diamond", "emerald"},
    {"sunstone", "amber", "platinum", "obsidian", "amethyst"},
    {"moonstone", "crystal", "jade", "sapphire", "sakura"},
}};

// Runs while the static in Tables() is being initialised, so it must not call a getter that goes
// through Tables(): re-entering that initialisation is undefined behaviour.
TagTables BuildTables() {
    TagTables t;
    t.cash = SpriteTags::InterfaceTag("button_coin");
    t.sandCash = SpriteTags::InterfaceTag("sand_cash");
    t.sakuraCash = SpriteTags::InterfaceTag("sakura_cash");
    t.superCash = SpriteTags::InterfaceTag("button_cash");
    t.bolt = SpriteTags::InterfaceTag("bolt");
    t.clock = SpriteTags::InterfaceTag("clock_icon");
    t.multiplier = SpriteTags::InterfaceTag("multi_icon");
    t.infinity = SpriteTags::InterfaceTag("infinity");
    for (int32_t i = 0; i < kContinentCount; ++i) {
        // Entry names count from 1 while the index counts from 0: continent 1 gets "skillpoint2".
        // The chests below follow the same pattern.
        t.skillPoints[i] = SpriteTags::InterfaceTag(fmt::format("skillpoint{}", i + 1));
    }
    for (int32_t i = 0; i < SpriteTags::kChestTagCount; ++i) {
        t.chests[i] = SpriteTags::InterfaceTag(fmt::format("chest{}", i + 1));
    }
    // Copies the tags made above, so it has to come after both loops. The order must match
    // ResourceType: position 9 is SandSkillPoint, position 14 LegendaryChest. If
    // kResourceTypeCount grows without a new entry here, the last tag is silently empty.
    t.resources = {t.cash,           t.sandCash,   t.sakuraCash, t.superCash,      t.bolt,
                   t.clock,          t.multiplier, t.infinity,   t.skillPoints[0], t.skillPoints[1],
                   t.skillPoints[2], t.chests[0],  t.chests[1],  t.chests[2],      t.chests[3]};
    for (int32_t c = 0; c < kContinentCount; ++c) {
        for (int32_t m = 0; m < kMinesPerContinent; ++m) {
            t.minerals[c][m] = SpriteTags::MineralTagFor(kMineralEntries[c][m]);
        }
    }
    return t;
}

// The function-local static is initialised once, even with several threads calling, and lives
// until the program ends, so the references handed out stay valid.
const TagTables& Tables() {
    static const TagTables tables = BuildTables();
    return tables;
}

// Gives the failed lookups a lasting string to refer to; returning a temporary would leave the
// caller with a dangling reference.
const std::string& NoTag() {
    static const std::string empty;
    return empty;
}

}  // namespace

// fmt::runtime moves the check of the format string to run time, so a malformed
// kInterfaceTagFormat throws here instead of failing to compile.
std::string SpriteTags::InterfaceTag(std::string_view entry) {
    return fmt::format(fmt::runtime(kInterfaceTagFormat), entry);
}

std::string SpriteTags::MineralTagFor(std::string_view entry) {
    return fmt::format(fmt::runtime(kMineralTagFormat), entry);
}

const std::string& SpriteTags::CashTag() {
    return Tables().cash;
}
const std::string& SpriteTags::SandCashTag() {
    return Tables().sandCash;
}
const std::string& SpriteTags::SakuraCashTag() {
    return Tables().sakuraCash;
}
const std::string& SpriteTags::SuperCashTag() {
    return Tables().superCash;
}
const std::string& SpriteTags::BoltTag() {
    return Tables().bolt;
}
const std::string& SpriteTags::ClockTag() {
    return Tables().clock;
}
const std::string& SpriteTags::MultiplierTag() {
    return Tables().multiplier;
}
const std::string& SpriteTags::InfinityTag() {
    return Tables().infinity;
}

const std::array<std::string, kResourceTypeCount>& SpriteTags::ResourceTags() {
    return Tables().resources;
}

const std::array<std::string, kContinentCount>& SpriteTags::SkillPointTags() {
    return Tables().skillPoints;
}

const std::array<std::string, SpriteTags::kChestTagCount>& SpriteTags::ChestTags() {
    return Tables().chests;
}

const std::array<std::array<std::string, kMinesPerContinent>, kContinentCount>& SpriteTags::MineralTags() {
    return Tables().minerals;
}

const std::string& SpriteTags::ResourceTag(int32_t resourceType) {
    return IsResourceType(resourceType) ? Tables().resources[resourceType] : Tables().cash;
}

const std::string& SpriteTags::SkillPointTag(int32_t continent) {
    return IsContinent(continent) ? Tables().skillPoints[continent] : NoTag();
}

// ChestType::Special (4) fails the range check and gets the empty tag.
const std::string& SpriteTags::ChestTag(int32_t chestType) {
    return chestType >= 0 && chestType < kChestTagCount ? Tables().chests[chestType] : NoTag();
}

const std::string& SpriteTags::MineralTag(int32_t continent, int32_t mineIndex) {
    if (!IsContinent(continent) || mineIndex < 0 || mineIndex >= kMinesPerContinent) {
        return NoTag();
    }
    return Tables().minerals[continent][mineIndex];
}

}  // namespace deadrock
