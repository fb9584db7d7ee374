// The desktop game services: achievements kept in achievements.json with the highest percent, a damaged
// file set aside, answers only at the next poll, and the achievements view the game installs.
#include "engine/device/GameServicesDesktop.h"

#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/device/FakeCloudStore.h"
#include "engine/io/FileIo.h"
#include "engine/io/IoTestSupport.h"

namespace engine {
namespace {

// Returns -1 for an id that is not in the list, which tells an achievement that was not recorded
// apart from one recorded at 0 percent.
double PercentOf(const GameServicesDesktop& services, const std::string& id) {
    for (const AchievementProgress& entry : services.Achievements()) {
        if (entry.id == id) {
            return entry.percent;
        }
    }
    return -1.0;
}

TEST(GameServicesDesktopTest, ProgressIsKeptAtItsHighestAcrossRuns) {
    testing::TempFolder folder;
    FakeCloudStore cloud;
    {
        // The inner scope is the first run. It ends before the second service opens the same
        // folder, so what that one sees has come from the file.
        GameServicesDesktop services(cloud, folder.Path());
        EXPECT_TRUE(services.IsSignedIn());
        std::vector<std::string> answers;
        auto record = [&answers](bool ok, const std::string& error) {
            answers.push_back(ok ? "ok" : "failed: " + error);
        };
        // Five reports cover the rules for a value: 40 is kept, a later 20 succeeds but does not
        // lower it, 250 is cut to 100, and the last two are refused. Answers arrive in the order
        // of the reports.
        services.ReportProgress("first_shaft", 40.0, record);
        services.ReportProgress("first_shaft", 20.0, record);
        services.ReportProgress("shafts_11", 250.0, record);
        services.ReportProgress("shafts_16", std::numeric_limits<double>::quiet_NaN(), record);
        services.ReportProgress("", 10.0, record);
        EXPECT_TRUE(answers.empty()) << "answers come at the next poll";
        services.Poll();
        EXPECT_EQ(answers, (std::vector<std::string>{"ok", "ok", "ok", "failed: the progress is not a number",
                                                     "failed: no such achievement"}));
        EXPECT_DOUBLE_EQ(PercentOf(services, "first_shaft"), 40.0);
        EXPECT_DOUBLE_EQ(PercentOf(services, "shafts_11"), 100.0);
        // A refused report leaves no entry at all, not one at zero.
        EXPECT_EQ(PercentOf(services, "shafts_16"), -1.0);
        // Sent without a callback and with no poll after it, yet the next run must find 100.
        // Saving therefore cannot depend on somebody polling.
        services.ReportProgress("first_shaft", 100.0, {});
    }
    GameServicesDesktop again(cloud, folder.Path());
    EXPECT_DOUBLE_EQ(PercentOf(again, "first_shaft"), 100.0);
    EXPECT_DOUBLE_EQ(PercentOf(again, "shafts_11"), 100.0);

    std::optional<std::vector<AchievementProgress>> loaded;
    again.LoadAchievements([&loaded](std::optional<std::vector<AchievementProgress>> list,
                                     const std::string&) { loaded = std::move(list); });
    // Loading follows the same rule as reporting: the list is handed over at the poll, not inside
    // the call.
    EXPECT_FALSE(loaded.has_value());
    again.Poll();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->size(), 2u);
}

TEST(GameServicesDesktopTest, ADamagedFileIsSetAsideAndTheListStartsEmpty) {
    // Broken syntax, a percent above 100, an id that is a number, an object in place of the list,
    // and an array at the top level. One bad entry condemns the whole file. An excessive percent
    // in the file counts as damage, although the same excess in a report is simply cut to 100.
    const char* damaged[] = {
        "{not json",
        R"({"achievements": [{"id": "first_shaft", "percent": 140}]})",
        R"({"achievements": [{"id": 5, "percent": 10}]})",
        R"({"achievements": {"id": "first_shaft"}})",
        R"([1, 2])",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        // A new folder for each text, so a file set aside in one pass cannot satisfy the check in
        // the next.
        testing::TempFolder folder;
        testing::LogCapture log;
        FakeCloudStore cloud;
        ASSERT_TRUE(WriteFileAtomic(folder / GameServicesDesktop::kFileName, text));
        GameServicesDesktop services(cloud, folder.Path());
        EXPECT_TRUE(services.Achievements().empty());
        // The old text must survive unchanged under the new name, so that a player's progress is
        // not destroyed by the reset.
        EXPECT_EQ(ReadFile(folder / "achievements.json.damaged"), std::optional<std::string>(text));
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        services.ReportProgress("first_shaft", 100.0, {});
        services.Poll();
        // A fresh service proves that the write replaced the damaged file and can be read again.
        GameServicesDesktop again(cloud, folder.Path());
        EXPECT_DOUBLE_EQ(PercentOf(again, "first_shaft"), 100.0) << "the next write starts a sound file";
    }
}

TEST(GameServicesDesktopTest, AFailedWriteIsReportedAndTriedAgain) {
    testing::TempFolder folder;
    FakeCloudStore cloud;
    // The save folder is a file: nothing can be written under it.
    ASSERT_TRUE(WriteFileAtomic(folder / "blocked", "x"));
    GameServicesDesktop services(cloud, folder / "blocked");
    std::vector<std::string> answers;
    services.ReportProgress("first_shaft", 100.0, [&answers](bool ok, const std::string& error) {
        answers.push_back(ok ? "ok" : error);
    });
    // The failure, too, is delivered at the poll.
    services.Poll();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_NE(answers[0].find("could not write"), std::string::npos);
    // The value stays in memory even though the caller was told of an error.
    EXPECT_DOUBLE_EQ(PercentOf(services, "first_shaft"), 100.0) << "kept for the next try";
}

TEST(GameServicesDesktopTest, TheCatalogueAndTheViewAreTheGames) {
    testing::TempFolder folder;
    FakeCloudStore cloud;
    GameServicesDesktop services(cloud, folder.Path());
    services.SetCatalogue({{"first_shaft", "First Shaft"}});
    std::optional<std::vector<AchievementDescription>> catalogue;
    services.LoadAchievementDescriptions([&catalogue](std::optional<std::vector<AchievementDescription>> list,
                                                      const std::string&) { catalogue = std::move(list); });
    std::vector<std::string> closings;
    // With no view installed there is nothing to open, and the request ends with an error that
    // waits for the poll like other answers.
    services.ShowAchievements([&closings](const std::string& error) { closings.push_back(error); });
    EXPECT_TRUE(closings.empty());
    services.Poll();
    ASSERT_TRUE(catalogue.has_value());
    ASSERT_EQ(catalogue->size(), 1u);
    EXPECT_EQ((*catalogue)[0].title, "First Shaft");
    EXPECT_EQ(closings, (std::vector<std::string>{"no achievements view on this device"}));

    int opened = 0;
    // The installed view is given a callback to run when it closes. This one closes at once.
    services.SetAchievementsView([&opened](std::function<void(const std::string&)> closed) {
        ++opened;
        closed("");
    });
    services.ShowAchievements([&closings](const std::string& error) { closings.push_back(error); });
    // No poll comes in between: an installed view opens inside ShowAchievements itself, and its
    // closing reaches the caller directly.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closings.back(), "");
}

}  // namespace
}  // namespace engine
