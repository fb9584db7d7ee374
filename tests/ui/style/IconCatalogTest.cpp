/*
 * Checks how the icon catalog turns effect kinds, areas, ranks and boosts into names and picture
 * paths, and which fallback each lookup takes for a value it doesn't know. The first two tests
 * compare results with literal tables. The last one gathers paths over whole ranges of input and
 * looks each up on disk through PngExists, so a renamed picture fails even where the literals
 * still agree.
 */
#include "ui/style/IconCatalog.h"

#include <climits>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/data/Enums.h"

namespace deadrock {
namespace {

// Catalog paths carry neither the resource root nor an extension, so both are added here:
// "Images/UI/avatar/unavailable" is looked up under DEADROCK_RESOURCE_DIR with ".png" at the end.
// A directory of that name doesn't count.
bool PngExists(std::string_view path) {
    return std::filesystem::is_regular_file(std::filesystem::path(DEADROCK_RESOURCE_DIR) /
                                            (std::string(path) + ".png"));
}

// The known kinds are checked row by row, then values outside the table are checked for their
// shared fallback.
TEST(IconCatalogTest, EffectKindsMapToAreaCategoryAndIcons) {
    using C = ManagerEffectCategory;
    struct Case {
        int32_t kind;
        // Numbered as GetAreaName numbers them: 1 is the mine shaft, 2 the warehouse, 3 the
        // elevator. 0 means no area.
        int32_t area;
        C category;
        const char* buttonIcon;
        const char* managerIcon;
        const char* listIcon;
    };
    // The icons follow the category, not the area: kinds 1, 9 and 11 belong to three different
    // areas yet share the walking-speed icons. The kind numbers have gaps, so a kind can't be
    // derived from its row.
    const Case cases[] = {
        {1, 2, C::WalkingSpeed, "Images/UI/Buttons/b_speedboost", "Images/UI/Managers/Icon_na4",
         "Images/UI/Managers/icon_4"},
        {3, 2, C::UpgradeCost, "Images/UI/Buttons/b_active", "Images/UI/Managers/Icon_na3",
         "Images/UI/Managers/icon_3"},
        {4, 2, C::LoadingSpeed, "Images/UI/Buttons/b_loadingboost", "Images/UI/Managers/Icon_na1",
         "Images/UI/Managers/icon_1"},
        {5, 2, C::LoadingExpansion, "Images/UI/Buttons/b_storageboost", "Images/UI/Managers/Icon_na2",
         "Images/UI/Managers/icon_2"},
        {8, 1, C::MiningSpeed, "Images/UI/Buttons/b_miningboost", "Images/UI/Managers/Icon_na5",
         "Images/UI/Managers/icon_5"},
        {9, 1, C::WalkingSpeed, "Images/UI/Buttons/b_speedboost", "Images/UI/Managers/Icon_na4",
         "Images/UI/Managers/icon_4"},
        {10, 1, C::UpgradeCost, "Images/UI/Buttons/b_active", "Images/UI/Managers/Icon_na3",
         "Images/UI/Managers/icon_3"},
        {11, 3, C::WalkingSpeed, "Images/UI/Buttons/b_speedboost", "Images/UI/Managers/Icon_na4",
         "Images/UI/Managers/icon_4"},
        {12, 3, C::LoadingExpansion, "Images/UI/Buttons/b_storageboost", "Images/UI/Managers/Icon_na2",
         "Images/UI/Managers/icon_2"},
        {13, 3, C::LoadingSpeed, "Images/UI/Buttons/b_loadingboost", "Images/UI/Managers/Icon_na1",
         "Images/UI/Managers/icon_1"},
        {16, 3, C::UpgradeCost, "Images/UI/Buttons/b_active", "Images/UI/Managers/Icon_na3",
         "Images/UI/Managers/icon_3"},
    };
    for (const Case& c : cases) {
        // Adds the kind to any failure message below, since the rows share the same check lines.
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(IconCatalog::GetManagerAreaKind(c.kind), c.area);
        EXPECT_EQ(IconCatalog::GetEffectCategory(c.kind), c.category);
        // The category can be asked for under two names, and both must agree for every kind.
        EXPECT_EQ(IconCatalog::GetEffectType(c.kind), c.category);
        // The flag picks the icon set: true gives the button icon, false the manager icon. The
        // list icon has a lookup of its own.
        EXPECT_EQ(IconCatalog::GetEffectIcon(c.kind, true), c.buttonIcon);
        EXPECT_EQ(IconCatalog::GetEffectIcon(c.kind, false), c.managerIcon);
        EXPECT_EQ(IconCatalog::GetEffectPicture(c.kind, true), c.buttonIcon);
        EXPECT_EQ(IconCatalog::GetEffectListIcon(c.kind), c.listIcon);
    }
    // Kinds of no area and unknown values: no area, loading-expansion texts and icons.
    for (int32_t kind : {INT_MIN, -1, 0, 2, 6, 7, 14, 15, 17, INT_MAX}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(IconCatalog::GetManagerAreaKind(kind), 0);
        EXPECT_EQ(IconCatalog::GetEffectCategory(kind), C::LoadingExpansion);
        EXPECT_EQ(IconCatalog::GetEffectIcon(kind, true), "Images/UI/Buttons/b_storageboost");
        EXPECT_EQ(IconCatalog::GetEffectIcon(kind, false), "Images/UI/Managers/Icon_na2");
    }
}

// The fallbacks differ by lookup: an unknown area has an empty name, an unknown rank has a picture
// of its own, and an unmatched boost duration leaves the number off the path.
TEST(IconCatalogTest, NamesAvatarsAndBoostIconsTakeTheirFallbacks) {
    struct Case {
        std::string actual;
        const char* expected;
    };
    // For avatars, rank -1 gives "unavailable" whatever the area, 0 and 9 included, and so does a
    // rank outside 1 to 3 in a real area. An unknown area with a real rank gives an empty path
    // instead. Boost paths join the factor and the duration's number: 2 with 300 gives x2_1 and 10
    // with 86400 gives x10_6, while 120 matches no duration and leaves x2_.
    const Case cases[] = {
        {IconCatalog::GetAreaName(0), ""},
        {IconCatalog::GetAreaName(1), "Mine Shaft"},
        {IconCatalog::GetAreaName(2), "Warehouse"},
        {IconCatalog::GetAreaName(3), "Elevator"},
        {IconCatalog::GetAreaName(4), ""},
        {IconCatalog::GetAreaName(INT_MIN), ""},
        {std::string(IconCatalog::GetAreaManagerAvatar(1, 1)), "Images/UI/avatar/corridor_junior"},
        {std::string(IconCatalog::GetAreaManagerAvatar(2, 2)), "Images/UI/avatar/ground_senior"},
        {std::string(IconCatalog::GetAreaManagerAvatar(3, 3)), "Images/UI/avatar/elevator_executive"},
        {std::string(IconCatalog::GetAreaManagerAvatar(1, -1)), "Images/UI/avatar/unavailable"},
        {std::string(IconCatalog::GetAreaManagerAvatar(0, -1)), "Images/UI/avatar/unavailable"},
        {std::string(IconCatalog::GetAreaManagerAvatar(9, -1)), "Images/UI/avatar/unavailable"},
        {std::string(IconCatalog::GetAreaManagerAvatar(2, 0)), "Images/UI/avatar/unavailable"},
        {std::string(IconCatalog::GetAreaManagerAvatar(3, 4)), "Images/UI/avatar/unavailable"},
        {std::string(IconCatalog::GetAreaManagerAvatar(1, INT_MIN)), "Images/UI/avatar/unavailable"},
        {std::string(IconCatalog::GetAreaManagerAvatar(0, 1)), ""},
        {std::string(IconCatalog::GetAreaManagerAvatar(4, 2)), ""},
        {IconCatalog::GetBoostIcon(2, 120), "Images/UI/Shop/Boost/x2_"},
        {IconCatalog::GetBoostIcon(2, 300), "Images/UI/Shop/Boost/x2_1"},
        {IconCatalog::GetBoostIcon(10, 86400), "Images/UI/Shop/Boost/x10_6"},
        {IconCatalog::GetBoostIcon(1000, 1209600), "Images/UI/Shop/Boost/x1000_11"},
        {IconCatalog::GetBoostIcon(BoostFactor::X4, BoostDuration::Hours1), "Images/UI/Shop/Boost/x4_2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected);
    }
}

// The ranges run past the valid values on purpose, so the fallback pictures must exist as well.
TEST(IconCatalogTest, EveryPathTheCatalogGivesIsAPackagedPng) {
    std::vector<std::string> paths;
    // 0 to 17 takes in every kind of the table, the gaps between them and one value beyond each
    // end.
    for (int32_t kind = 0; kind <= 17; ++kind) {
        paths.emplace_back(IconCatalog::GetEffectIcon(kind, true));
        paths.emplace_back(IconCatalog::GetEffectIcon(kind, false));
        paths.emplace_back(IconCatalog::GetEffectListIcon(kind));
    }
    // Areas stay within 1 to 3, because an unknown area with a real rank gives an empty path,
    // which names no picture. Ranks -1, 0 and 4 bring in "unavailable".
    for (int32_t area = 1; area <= 3; ++area) {
        for (int32_t rank = -1; rank <= 4; ++rank) {
            paths.emplace_back(IconCatalog::GetAreaManagerAvatar(area, rank));
        }
    }
    for (BoostFactor factor : kBoostFactors) {
        // A duration of 1 is far below 300, the one that gives number 1, so this asks for the path
        // without a number, such as x2_. That picture has to exist for each factor too.
        paths.push_back(IconCatalog::GetBoostIcon(FactorValue(factor), 1));
        for (BoostDuration duration : kBoostDurations) {
            paths.push_back(IconCatalog::GetBoostIcon(factor, duration));
        }
    }
    // EXPECT rather than ASSERT, so one run reports every missing picture.
    for (const std::string& path : paths) {
        EXPECT_TRUE(PngExists(path)) << path;
    }
}

}  // namespace
}  // namespace deadrock
