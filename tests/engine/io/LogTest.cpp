/*
 * Checks that SetLogSink swaps the sink that log calls go to and returns the one before it, and
 * that an empty sink selects the output to stderr. Each test hands the earlier sink back at its
 * end, because the setting outlives the test.
 */
#include "engine/io/Log.h"

#include <gtest/gtest.h>

#include "engine/io/IoTestSupport.h"

namespace engine {
namespace {

TEST(LogTest, SinkReceivesFormattedLinesAndCanBeRestored) {
    std::vector<std::pair<LogLevel, std::string>> outer;
    LogSink previous =
        SetLogSink([&](LogLevel level, std::string_view text) { outer.emplace_back(level, text); });
    {
        testing::LogCapture capture;
        LogWarning("missing {} in '{}'", 3, "Data/Mine");
        LogError("plain");
        ASSERT_EQ(capture.Lines().size(), 2u);
        EXPECT_EQ(capture.Lines()[0].first, LogLevel::Warning);
        EXPECT_EQ(capture.Lines()[0].second, "missing 3 in 'Data/Mine'");
        EXPECT_EQ(capture.Lines()[1].first, LogLevel::Error);
    }
    // The capture put the outer sink back.
    LogInfo("after");
    SetLogSink(std::move(previous));
    // Sinks replace each other and do not chain: the two lines logged during the capture never
    // reached this one.
    ASSERT_EQ(outer.size(), 1u);
    EXPECT_EQ(outer[0].second, "after");
}

TEST(LogTest, DefaultSinkWritesLevelAndMessageToStderr) {
    LogSink previous = SetLogSink({});
    ::testing::internal::CaptureStderr();
    LogWarning("disk {}", "full");
    LogDebug("tick");
    const std::string written = ::testing::internal::GetCapturedStderr();
    SetLogSink(std::move(previous));
    // Debug lines are not filtered out here.
    EXPECT_EQ(written, "[warning] disk full\n[debug] tick\n");
}

}  // namespace
}  // namespace engine
