/*
 * Checks the catalogue of picture paths in two ways. One test collects the icon, picture and
 * mineral paths into a flat list and looks for a PNG file behind each of them. The other compares
 * the path builders with literal text, including indices outside their range, and does not touch
 * the disk. Catalogue paths carry no file extension; the existence check adds it.
 */
#include "core/data/assets/ThemePaths.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace deadrock {
namespace {

// The view is copied into a string because the extension has to be appended. A folder of the same
// name does not count as a picture.
bool PngExists(std::string_view path) {
    return std::filesystem::is_regular_file(std::filesystem::path(DEADROCK_RESOURCE_DIR) /
                                            (std::string(path) + ".png"));
}

// Takes tables of string views as well as of strings, since the range insert builds a std::string
// from each element. A temporary table is fine too: it lives until the call has copied it.
template <typename Table>
void Append(std::vector<std::string>& out, const Table& table) {
    out.insert(out.end(), table.begin(), table.end());
}

// Every icon and picture path of the catalogue, and all the per-mineral art of the fifteen mines.
std::vector<std::string> AllPicturePaths() {
    std::vector<std::string> paths;
    Append(paths, ThemePaths::ShaftManagerAvatars);
    Append(paths, ThemePaths::ElevatorManagerAvatars);
    Append(paths, ThemePaths::WarehouseManagerAvatars);
    Append(paths, ThemePaths::WorkerAvatars);
    Append(paths, ThemePaths::SkillButtonIcons);
    Append(paths, ThemePaths::ManagerEffectIcons);
    Append(paths, ThemePaths::ManagerEffectListIcons);
    Append(paths, ThemePaths::UpgradeStatIcons);
    Append(paths, ThemePaths::RarityFrames);
    Append(paths, ThemePaths::RarityRibbons);
    Append(paths, ThemePaths::RewardImages);
    // The single constants are wrapped in a temporary vector so that they go through the same
    // Append as the tables. A new picture constant has to be added here by hand to be checked.
    Append(paths, std::vector<std::string_view>{
                      ThemePaths::kLaboratoryIcon,     ThemePaths::kMineLevelBox,
                      ThemePaths::kMineLevelSign,      ThemePaths::kUnavailableAvatar,
                      ThemePaths::kIdleCashIcon,       ThemePaths::kAssignBar,
                      ThemePaths::kAssignBarRed,       ThemePaths::kSkillBarActivated,
                      ThemePaths::kSkillBarCooldown,   ThemePaths::kSettingsBarOff,
                      ThemePaths::kRewardFrame,        ThemePaths::kRewardFrameWeekend,
                      ThemePaths::kRewardFrameActive,  ThemePaths::kRewardFrameWeekendActive,
                      ThemePaths::kCashGainBackground, ThemePaths::kCashGainBoosted,
                      ThemePaths::kInstantCashIcon,    ThemePaths::kPrestigeIcon,
                      ThemePaths::kPurchaseCash,       ThemePaths::kPurchaseSuperCash,
                      ThemePaths::kPurchaseShaft});
    // The names are grouped by continent, and each mineral adds its effect picture, its resource
    // sprites and its pile sprites. Coal, for instance, adds resource_1 to resource_3 from its
    // CoalMine folder.
    for (const auto& continent : ThemePaths::MineralNames) {
        for (std::string_view mineral : continent) {
            paths.push_back(ThemePaths::MineralEffectPath(mineral));
            Append(paths, ThemePaths::MineralResourceSprites(mineral));
            Append(paths, ThemePaths::PileSprites(mineral));
        }
    }
    return paths;
}

TEST(ThemePathsTest, EveryPicturePathIsAPackagedPng) {
    const std::vector<std::string> paths = AllPicturePaths();
    for (const std::string& path : paths) {
        // A failed expectation does not end the loop, so one run lists all the missing pictures.
        EXPECT_TRUE(PngExists(path)) << path;
    }
    // The boost folder holds the shop's boost icons.
    EXPECT_TRUE(PngExists(std::string(ThemePaths::kBoostFolder) + "x2_1"));
}

TEST(ThemePathsTest, BuildersComposeFolderAndName) {
    // The actual side is a string, so builders that return a view are converted explicitly in the
    // table below.
    struct Case {
        std::string actual;
        const char* expected;
    };
    // Continents run from 0 to 2, and both -1 and 3 give the Grass folder. Names and avatars have
    // no such fallback: a mineral outside the 3 by 5 table, or a worker area outside 1 to 3, gives
    // empty text. Sprite files count from 01 while the list counts from 0, so at(2) ends in
    // resourceBase03. Using at makes a list that is too short throw instead of being read past its
    // end.
    const Case cases[] = {
        {ThemePaths::ThemeFolder(1), "Images/Gameplay/Continent/Sand/"},
        {ThemePaths::ThemeFolder(Continent::Sakura), "Images/Gameplay/Continent/Sakura/"},
        // A damaged save's continent still finds scene art.
        {ThemePaths::ThemeFolder(-1), "Images/Gameplay/Continent/Grass/"},
        {ThemePaths::ThemeFolder(3), "Images/Gameplay/Continent/Grass/"},
        {ThemePaths::BackgroundSpritePath(2), "Images/Gameplay/Continent/Sakura/asset_background"},
        {ThemePaths::WarehouseSpritePath(0), "Images/Gameplay/Continent/Grass/wareHouse"},
        {ThemePaths::ShaftDownSpritePath(1), "Images/Gameplay/Continent/Sand/down"},
        {ThemePaths::ShaftDownEndSpritePath(1), "Images/Gameplay/Continent/Sand/downEnd"},
        {ThemePaths::FirstLayerSpritePath(0), "Images/Gameplay/Continent/Grass/firstLayer"},
        {ThemePaths::LayerRockSpritePath(2), "Images/Gameplay/Continent/Sakura/layerRock"},
        {ThemePaths::ResourceBaseSprites(1).at(2), "Images/Gameplay/Continent/Sand/resourceBase03"},
        {ThemePaths::MineralFolder("Gold"), "Images/Gameplay/Resource/GoldMine/"},
        {ThemePaths::PileSprites("Gold").back(), "Images/Gameplay/Resource/GoldMine/full"},
        {ThemePaths::PileSprites("Gold").at(1), "Images/Gameplay/Resource/GoldMine/halffull"},
        {ThemePaths::MineralEffectPath("Jade"), "Images/Gameplay/Resource/JadeMine/effects_da"},
        {std::string(ThemePaths::MineralName(1, 3)), "Obsidian"},
        {std::string(ThemePaths::MineralName(3, 0)), ""},
        {std::string(ThemePaths::MineralName(0, 5)), ""},
        {ThemePaths::WorkerAvatarPath(1, "rare2"), "Images/UI/workshop/worker/mineshaft/rare2"},
        {ThemePaths::WorkerAvatarPath(2, "common1"), "Images/UI/workshop/worker/warehouse/common1"},
        {ThemePaths::WorkerAvatarPath(3, "legendary"), "Images/UI/workshop/worker/elevator/legendary"},
        {ThemePaths::WorkerAvatarPath(0, "common1"), ""},
        {ThemePaths::WorkerAvatarPath(4, "common1"), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected);
    }
    EXPECT_EQ(ThemePaths::ResourceBaseSprites(0).size(), 3u);
    // Compares the whole list, so count and order are fixed as well as the names. The extra
    // parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(ThemePaths::MineralResourceSprites("Coal"),
              (std::vector<std::string>{"Images/Gameplay/Resource/CoalMine/resource_1",
                                        "Images/Gameplay/Resource/CoalMine/resource_2",
                                        "Images/Gameplay/Resource/CoalMine/resource_3"}));
}

}  // namespace
}  // namespace deadrock
