/*
 * Checks the sprite tags that go into rich text from three sides: against the packed sheets on
 * disk, against literal text, and through the lookups that take an unchecked index. The first test
 * gathers the tags into one list, splits each into sheet and entry name, and looks the entry up in
 * the sheet's JSON file. The others pin the table order and what a lookup returns outside its
 * table. The first test needs the packed sheets under the resource folder.
 */
#include "core/data/assets/SpriteTags.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace deadrock {
namespace {

// Every tag the game writes into rich text.
std::vector<std::string> AllTags() {
    std::vector<std::string> tags{SpriteTags::CashTag(),       SpriteTags::SandCashTag(),
                                  SpriteTags::SakuraCashTag(), SpriteTags::SuperCashTag(),
                                  SpriteTags::BoltTag(),       SpriteTags::ClockTag(),
                                  SpriteTags::MultiplierTag(), SpriteTags::InfinityTag()};
    // begin and end come from separate calls, so the accessor has to hand back the same container
    // both times. Some tags enter the list twice, such as the super cash tag, which is also in the
    // resource table; that merely repeats a check.
    tags.insert(tags.end(), SpriteTags::ResourceTags().begin(), SpriteTags::ResourceTags().end());
    tags.insert(tags.end(), SpriteTags::SkillPointTags().begin(), SpriteTags::SkillPointTags().end());
    tags.insert(tags.end(), SpriteTags::ChestTags().begin(), SpriteTags::ChestTags().end());
    // Mineral tags form a table of rows, so they are flattened row by row.
    for (const auto& row : SpriteTags::MineralTags()) {
        tags.insert(tags.end(), row.begin(), row.end());
    }
    return tags;
}

// The entry names of a packed sheet, empty when the sheet is missing or unreadable.
std::vector<std::string> SheetEntries(const std::string& sheet) {
    const std::filesystem::path file =
        std::filesystem::path(DEADROCK_RESOURCE_DIR) / "Atlases" / (sheet + ".json");
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, bad JSON gives a discarded value instead of a throw. A file that
    // did not open leaves the text empty, which fails to parse in the same way, so both end in an
    // empty list.
    const nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
    std::vector<std::string> names;
    // The order matters: operator[] on a const document needs the key to exist, so contains is
    // asked first.
    if (document.is_object() && document.contains("sprites") && document["sprites"].is_object()) {
        for (const auto& item : document["sprites"].items()) {
            names.push_back(item.key());
        }
    }
    return names;
}

TEST(SpriteTagsTest, EveryTagNamesAnEntryOfAPackedSheet) {
    // Group 1 is the sheet and group 2 the entry. The raw string needs its own delimiter because
    // the pattern itself contains a parenthesis followed by a quote.
    const std::regex tagPattern(R"re(^<sprite="([^"]+)" name="([^"]+)">$)re");
    std::map<std::string, std::vector<std::string>> sheets;
    for (const std::string& tag : AllTags()) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(tag, match, tagPattern)) << tag;
        const std::string sheet = match[1];
        // A sheet is read from disk on its first tag and reused after that. An empty result stops
        // the test, as every later tag of that sheet would fail too.
        if (!sheets.count(sheet)) {
            sheets[sheet] = SheetEntries(sheet);
            ASSERT_FALSE(sheets[sheet].empty()) << "sheet '" << sheet << "' is not packed";
        }
        const auto& entries = sheets[sheet];
        EXPECT_NE(std::find(entries.begin(), entries.end(), std::string(match[2])), entries.end())
            << tag << " names no entry of sheet '" << sheet << "'";
    }
    // The two are sprites1 and resource. A tag that names a third sheet fails here even if that
    // sheet is packed.
    EXPECT_EQ(sheets.size(), 2u);
}

TEST(SpriteTagsTest, ResourceTagsFollowTheResourceTypeOrder) {
    // The position in this list is the numeric resource type, so a new type needs its name at the
    // same index.
    const char* const expected[kResourceTypeCount] = {
        "button_coin", "sand_cash",  "sakura_cash", "button_cash", "bolt",
        "clock_icon",  "multi_icon", "infinity",    "skillpoint1", "skillpoint2",
        "skillpoint3", "chest1",     "chest2",      "chest3",      "chest4"};
    for (int32_t type = 0; type < kResourceTypeCount; ++type) {
        EXPECT_EQ(SpriteTags::ResourceTags()[type],
                  std::string("<sprite=\"sprites1\" name=\"") + expected[type] + "\">")
            << "resource type " << type;
    }
    EXPECT_EQ(SpriteTags::ResourceTags()[static_cast<int>(ResourceType::SuperCash)],
              SpriteTags::SuperCashTag());
    EXPECT_EQ(SpriteTags::MineralTags()[1][0], "<sprite=\"resource\" name=\"sunstone\">");
    EXPECT_EQ(SpriteTags::MineralTags()[2][4], "<sprite=\"resource\" name=\"sakura\">");
}

TEST(SpriteTagsTest, CheckedLookupsFallBackOutsideTheirTables) {
    struct Case {
        const char* what;
        std::string actual;
        std::string expected;
    };
    // Indices on both sides of the limits: 14 is the last resource type and 15 the first one past
    // it. An unknown resource falls back to the cash tag, while skill points, chests and minerals
    // fall back to empty text.
    const Case cases[] = {
        {"resource -1", SpriteTags::ResourceTag(-1), SpriteTags::CashTag()},
        {"resource 15", SpriteTags::ResourceTag(15), SpriteTags::CashTag()},
        {"resource 14", SpriteTags::ResourceTag(14), SpriteTags::ChestTags()[3]},
        {"skill points 2", SpriteTags::SkillPointTag(2), SpriteTags::SkillPointTags()[2]},
        {"skill points 3", SpriteTags::SkillPointTag(3), ""},
        {"chest 3", SpriteTags::ChestTag(3), SpriteTags::ChestTags()[3]},
        {"special chest", SpriteTags::ChestTag(4), ""},
        {"chest -1", SpriteTags::ChestTag(-1), ""},
        {"mineral 2/4", SpriteTags::MineralTag(2, 4), SpriteTags::MineralTags()[2][4]},
        {"mineral 0/5", SpriteTags::MineralTag(0, 5), ""},
        {"mineral -1/0", SpriteTags::MineralTag(-1, 0), ""},
        {"mineral 3/0", SpriteTags::MineralTag(3, 0), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.what;
    }
}

}  // namespace
}  // namespace deadrock
