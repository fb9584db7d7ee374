/*
 * Runs the desktop analytics logger against real folders and reads back what it leaves there. The
 * first test drives it with a fake clock, so the recorded times can be compared exactly. The
 * second gives it a folder it cannot use and watches the log. Both replace something global, the
 * clock or the log sink, and put it back before they end.
 */
#include "engine/device/AnalyticsLoggerDesktop.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/io/Log.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

TEST(AnalyticsLoggerDesktopTest, EventsAreAppendedAsJsonLinesInTheSaveFolder) {
    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / ("analytics-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    FakeClock clock(TicksFromUtc(2030, 1, 2, 3, 4, 5));
    // The logger takes its time from the installed clock. It is uninstalled below while the fake
    // is still alive, so no pointer to a dead local remains.
    Clock::Install(&clock);
    {
        AnalyticsLoggerDesktop logger(folder);
        logger.LogEvent("buy_new_shaft_tier_01");
        clock.AdvanceSeconds(2.0);
        // Quotes inside a name must be escaped, or the line would not parse as JSON below.
        logger.LogEvent("name with \"quotes\"");
    }
    // A second logger on the same folder appends.
    AnalyticsLoggerDesktop(folder).LogEvent("use_super_cash_to_buy_shaft_tier_20011");
    Clock::Install(nullptr);

    std::ifstream in(folder / "analytics.jsonl");
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "buy_new_shaft_tier_01");
    EXPECT_EQ(lines[0]["time"].get<int64_t>(), TicksFromUtc(2030, 1, 2, 3, 4, 5));
    EXPECT_EQ(lines[1]["event"], "name with \"quotes\"");
    EXPECT_EQ(lines[1]["time"].get<int64_t>() - lines[0]["time"].get<int64_t>(), 2 * kTicksPerSecond);
    EXPECT_EQ(lines[2]["event"], "use_super_cash_to_buy_shaft_tier_20011");
    std::filesystem::remove_all(folder);
}

TEST(AnalyticsLoggerDesktopTest, AnUnwritableFolderIsLoggedNotFatal) {
    std::vector<std::string> warnings;
    LogSink previous = SetLogSink([&warnings](LogLevel level, std::string_view line) {
        if (level >= LogLevel::Warning) {
            warnings.emplace_back(line);
        }
    });
    AnalyticsLoggerDesktop logger("/nonexistent-folder/for/analytics");
    logger.LogEvent("x");
    // The sink refers to the local warnings vector, so it has to be replaced before that vector
    // goes away.
    SetLogSink(previous);
    EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
}  // namespace engine
