/*
 * Checks that worker card ids and manager ranks select the right skin and aura names, including
 * ids and ranks out of range, and that each worker skin has its avatar picture on disk for areas 1
 * to 3.
 */
#include <climits>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/data/assets/ThemePaths.h"
#include "ui/style/SkeletonSkinNames.h"

namespace deadrock {
namespace {

TEST(SkinNamesTest, CardIdsAndRanksSelectTheirNames) {
    struct Case {
        // A view, not a copy: the names must outlive the call that returns them.
        std::string_view actual;
        const char* expected;
    };
    // Worker ids wrap after ten skins: 10 leaves 0, "common1", while 27 and INT_MAX (2147483647)
    // both leave 7, "epic1". Negative ids take the first skin. Ranks don't wrap; outside 1 to 3
    // they count as junior.
    const Case cases[] = {
        {SkinNames::WorkerSkin(SkeletonSkinNames::kNoCard), "common1"},
        {SkinNames::WorkerSkin(0), "common1"},
        {SkinNames::WorkerSkin(3), "common4"},
        {SkinNames::WorkerSkin(9), "legendary"},
        {SkinNames::WorkerSkin(10), "common1"},
        {SkinNames::WorkerSkin(27), "epic1"},
        {SkinNames::WorkerSkin(INT_MAX), "epic1"},
        // A damaged save's card id must not index before the table.
        {SkinNames::WorkerSkin(-2), "common1"},
        {SkinNames::WorkerSkin(-13), "common1"},
        {SkinNames::WorkerSkin(INT_MIN), "common1"},
        {SkinNames::ManagerSkin(1), "1_junior"},
        {SkinNames::ManagerSkin(3), "3_executive"},
        {SkinNames::ManagerSkin(0), "1_junior"},
        {SkinNames::ManagerSkin(4), "1_junior"},
        {SkinNames::AuraWave(2), "sen_aura_wave"},
        {SkinNames::AuraIdle(3), "exe_aura_idle"},
        {SkinNames::AuraIdle(-1), "jun_aura_idle"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(SkinNamesTest, EveryWorkerSkinHasAWorkshopPictureInEveryArea) {
    for (int32_t area = 1; area <= 3; ++area) {
        for (std::string_view skin : SkinNames::WorkerSkins) {
            const std::string path = ThemePaths::WorkerAvatarPath(area, skin);
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(DEADROCK_RESOURCE_DIR) /
                                                         (path + ".png")))
                << path;
        }
    }
}

}  // namespace
}  // namespace deadrock
