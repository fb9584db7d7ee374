/*
 * Drives ParseAppConfig with argument lists and checks the AppConfigParse it returns: the filled
 * config, the error text and the help flag. The first tests cover defaults and accepted options,
 * the next covers refusals, and the last two cover help and the argc/argv form. An empty error
 * string means success, so it is tested before the config is relied on.
 */
#include "engine/platform/AppConfig.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::AppConfig;
using engine::AppConfigParse;
using engine::ParseAppConfig;

// Lets a test write its arguments as a braced list. The vector is held by value until the call
// returns, so the span over it stays valid for the whole parse.
AppConfigParse Parse(std::vector<std::string_view> args) {
    return ParseAppConfig(std::span<const std::string_view>(args));
}

TEST(AppConfigTest, DefaultsAreAWindowedPortraitScreenThatRunsUntilQuit) {
    AppConfigParse parsed = Parse({});
    ASSERT_TRUE(parsed.error.empty());
    EXPECT_FALSE(parsed.config.headless);
    // Zero frames stands for no limit, as opposed to a run of no frames; on the command line
    // "--frames 0" is refused.
    EXPECT_EQ(parsed.config.frames, 0);
    EXPECT_EQ(parsed.config.width, 540);
    EXPECT_EQ(parsed.config.height, 960);
    EXPECT_TRUE(parsed.config.saveDir.empty());
    EXPECT_TRUE(parsed.config.resourceDir.empty());
}

TEST(AppConfigTest, ReadsEveryOptionInBothSpellings) {
    struct Case {
        std::vector<std::string_view> args;
        AppConfig expected;
    };
    // Expected configs start from the defaults and change just the named fields, so a case also
    // proves that an option leaves the others alone. For example, "--frames 3" must still give a
    // windowed 540 by 960 config.
    auto config = [](auto change) {
        AppConfig c;
        change(c);
        return c;
    };
    // Headless without a frame count gets 120 frames, so that such a run ends by itself. An
    // explicit count wins whichever side of --headless it stands on: both orders below give 7. The
    // size separator may be a small or a capital x.
    const std::vector<Case> cases = {
        {{"--headless"}, config([](AppConfig& c) { c.headless = true, c.frames = 120; })},
        {{"--headless", "--frames", "7"}, config([](AppConfig& c) { c.headless = true, c.frames = 7; })},
        {{"--frames=7", "--headless"}, config([](AppConfig& c) { c.headless = true, c.frames = 7; })},
        {{"--frames", "3"}, config([](AppConfig& c) { c.frames = 3; })},
        {{"--size", "720x1280"}, config([](AppConfig& c) { c.width = 720, c.height = 1280; })},
        {{"--size=1X2"}, config([](AppConfig& c) { c.width = 1, c.height = 2; })},
        {{"--script", "a b.txt", "--screenshot=out/shot.png"},
         config([](AppConfig& c) { c.scriptPath = "a b.txt", c.screenshotPath = "out/shot.png"; })},
        {{"--save-dir", "/tmp/s", "--resources=/opt/r"},
         config([](AppConfig& c) { c.saveDir = "/tmp/s", c.resourceDir = "/opt/r"; })},
        {{"--headless", "--audio", "--render-every-frame"}, config([](AppConfig& c) {
             // The 120 comes from --headless again, as no frame count is given here.
             c.headless = true, c.frames = 120, c.audio = true, c.renderEveryFrame = true;
         })},
        // A later value wins.
        {{"--size", "10x10", "--size", "20x30"}, config([](AppConfig& c) { c.width = 20, c.height = 30; })},
    };
    for (const Case& c : cases) {
        AppConfigParse parsed = Parse(c.args);
        // Failures are labelled with the first argument alone, so cases that begin with the same
        // option share a label.
        std::string label = c.args.empty() ? "" : std::string(c.args.front());
        ASSERT_TRUE(parsed.error.empty()) << label << ": " << parsed.error;
        EXPECT_FALSE(parsed.showHelp) << label;
        const AppConfig& got = parsed.config;
        EXPECT_EQ(got.headless, c.expected.headless) << label;
        EXPECT_EQ(got.frames, c.expected.frames) << label;
        EXPECT_EQ(got.width, c.expected.width) << label;
        EXPECT_EQ(got.height, c.expected.height) << label;
        EXPECT_EQ(got.scriptPath, c.expected.scriptPath) << label;
        EXPECT_EQ(got.screenshotPath, c.expected.screenshotPath) << label;
        EXPECT_EQ(got.saveDir, c.expected.saveDir) << label;
        EXPECT_EQ(got.resourceDir, c.expected.resourceDir) << label;
        EXPECT_EQ(got.audio, c.expected.audio) << label;
        EXPECT_EQ(got.renderEveryFrame, c.expected.renderEveryFrame) << label;
    }
}

// Covers unknown words, missing values, malformed numbers, values out of range and values given to
// plain switches. An option name is not taken as a value either: "--frames --headless" is an error
// about --frames. In "20000x10" both numbers are well formed, and the size is still refused.
TEST(AppConfigTest, RefusesUnknownOptionsAndBadValuesNamingThem) {
    struct Case {
        std::vector<std::string_view> args;
        std::string_view mentioned;  // the message names the culprit
    };
    const std::vector<Case> cases = {
        {{"--bogus"}, "--bogus"},
        {{"stray"}, "stray"},
        {{"--frames", "0"}, "--frames"},
        {{"--frames", "-4"}, "--frames"},
        {{"--frames", "12x"}, "--frames"},
        {{"--frames", "99999999999"}, "--frames"},
        {{"--frames"}, "--frames"},
        {{"--frames="}, "--frames"},
        {{"--frames", "--headless"}, "--frames"},
        {{"--size", "540"}, "--size"},
        {{"--size", "0x960"}, "--size"},
        {{"--size", "540x"}, "--size"},
        {{"--size", "x960"}, "--size"},
        {{"--size", "20000x10"}, "--size"},
        {{"--size", "5x5x5"}, "--size"},
        {{"--headless=yes"}, "--headless"},
        {{"--audio=on"}, "--audio"},
        {{"--save-dir", ""}, "--save-dir"},
        {{"--screenshot"}, "--screenshot"},
    };
    for (const Case& c : cases) {
        AppConfigParse parsed = Parse(c.args);
        // front() needs a non-empty list, so a case added here must have at least one argument.
        std::string label = std::string(c.args.front());
        EXPECT_FALSE(parsed.error.empty()) << label;
        EXPECT_NE(parsed.error.find(c.mentioned), std::string::npos) << label << ": " << parsed.error;
    }
}

// Asking for help is not an error, and it is noticed even after another option. The caller has to
// look at showHelp as well as the error text.
TEST(AppConfigTest, HelpIsReportedAndTheUsageListsTheOptions) {
    for (std::string_view flag : {"--help", "-h"}) {
        AppConfigParse parsed = Parse({"--headless", flag});
        EXPECT_TRUE(parsed.error.empty());
        EXPECT_TRUE(parsed.showHelp) << flag;
    }
    std::string usage = engine::AppUsage("deadrock");
    // A new option should be added to this list as well, or nothing here notices when the usage
    // text leaves it out.
    for (const char* option : {"--headless", "--frames", "--script", "--screenshot", "--save-dir", "--size",
                               "--resources", "--audio", "--render-every-frame", "--help"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

// The count of 4 includes the program name. A bare word is refused as an argument, as "stray" is
// above, so an empty error shows that the first entry was skipped.
TEST(AppConfigTest, ArgvFormSkipsTheProgramName) {
    const char* argv[] = {"deadrock", "--headless", "--frames", "2"};
    AppConfigParse parsed = ParseAppConfig(4, argv);
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    EXPECT_TRUE(parsed.config.headless);
    EXPECT_EQ(parsed.config.frames, 2);
}

}  // namespace
