// Screen metrics before and after they are fitted to a device's screen.
#include "core/data/ScreenMetrics.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/startup/ScreenMetricsSetup.h"
#include "engine/io/Log.h"
#include "engine/scene/World.h"

namespace deadrock {
namespace {

// The metrics are static values shared by the whole process, so they are reset on both sides of
// each test; otherwise a screen fitted in one test would show up in the next.
class ScreenMetricsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ScreenMetrics::Reset();
        // The sink captures this fixture, so TearDown has to put the previous sink back before the
        // fixture and its lines are destroyed.
        previousSink_ =
            engine::SetLogSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override {
        engine::SetLogSink(previousSink_);
        ScreenMetrics::Reset();
    }

    std::vector<std::string> lines;

private:
    engine::LogSink previousSink_;
};

TEST_F(ScreenMetricsFixture, BeforeSetupTheReferenceLayoutHolds) {
    // Both aspects read 1 here although 1080 / 1920 is 0.5625; the real ratio first appears after
    // a successful Apply.
    EXPECT_FLOAT_EQ(ScreenMetrics::ReferenceAspect, 1.0f);
    EXPECT_FLOAT_EQ(ScreenMetrics::ScreenAspect, 1.0f);
    EXPECT_FLOAT_EQ(ScreenMetrics::AspectScale, 1.0f);
    EXPECT_FLOAT_EQ(ScreenMetrics::WorldWidth, 10.8f);
    EXPECT_FLOAT_EQ(ScreenMetrics::WorldHeight, 19.2f);
    EXPECT_FLOAT_EQ(ScreenMetrics::FittedWidth, 1080.0f);
    EXPECT_FLOAT_EQ(ScreenMetrics::FittedHeight, 1920.0f);
    EXPECT_FLOAT_EQ(ScreenMetrics::ScreenWidth, 1080.0f);
    EXPECT_FLOAT_EQ(ScreenMetrics::ScreenHeight, 1920.0f);
}

TEST_F(ScreenMetricsFixture, FitsTheScreen) {
    struct Case {
        int width, height;
        float screenAspect, aspectScale, worldHeight, fittedWidth;
    };
    // World width stays at 10.8 and the world height follows the screen. For 1080 x 2340 the
    // aspect is 1080 / 2340 = 0.461538, the scale 0.461538 / 0.5625 = 0.820513, the world height
    // 10.8 / 0.461538 = 23.4 and the fitted width 1920 * 0.461538 = 886.154.
    const Case cases[] = {
        {1080, 1920, 0.5625f, 1.0f, 19.2f, 1080.0f},
        {1080, 2340, 0.461538f, 0.820513f, 23.4f, 886.154f},
        {1536, 2048, 0.75f, 1.333333f, 14.4f, 1440.0f},
        {720, 1280, 0.5625f, 1.0f, 19.2f, 1080.0f},  // same shape, fewer pixels: the same world
        {1920, 1080, 1.777778f, 3.160494f, 6.075f, 3413.333f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        // Nothing is reset between the rows, so each Apply must replace what the previous screen
        // left behind.
        ASSERT_TRUE(ScreenMetrics::Apply(c.width, c.height));
        EXPECT_FLOAT_EQ(ScreenMetrics::ScreenWidth, static_cast<float>(c.width));
        EXPECT_FLOAT_EQ(ScreenMetrics::ScreenHeight, static_cast<float>(c.height));
        EXPECT_FLOAT_EQ(ScreenMetrics::ReferenceAspect, 0.5625f);
        EXPECT_NEAR(ScreenMetrics::ScreenAspect, c.screenAspect, 1e-5f);
        EXPECT_NEAR(ScreenMetrics::AspectScale, c.aspectScale, 1e-5f);
        EXPECT_NEAR(ScreenMetrics::WorldHeight, c.worldHeight, 1e-4f);
        EXPECT_NEAR(ScreenMetrics::FittedWidth, c.fittedWidth, 1e-2f);
        EXPECT_FLOAT_EQ(ScreenMetrics::FittedHeight, 1920.0f);
        EXPECT_FLOAT_EQ(ScreenMetrics::WorldWidth, 10.8f);
        // The mine scene's names for the same values.
        EXPECT_FLOAT_EQ(ScreenMetrics::ViewHeight(), ScreenMetrics::WorldHeight);
        EXPECT_FLOAT_EQ(ScreenMetrics::CanvasWidth(), 1920.0f * c.width / c.height);
    }
}

TEST_F(ScreenMetricsFixture, AScreenWithoutAreaKeepsTheMetrics) {
    // A valid screen goes first so that the kept values (0.75 and 14.4) differ from the reset ones
    // (1 and 19.2); a refused Apply that fell back to the defaults would fail here.
    ASSERT_TRUE(ScreenMetrics::Apply(1536, 2048));
    for (const auto& [width, height] : {std::pair{0, 0}, {1080, 0}, {0, 1920}, {-5, 100}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        EXPECT_FALSE(ScreenMetrics::Apply(width, height));
        EXPECT_FLOAT_EQ(ScreenMetrics::ScreenAspect, 0.75f);
        EXPECT_FLOAT_EQ(ScreenMetrics::WorldHeight, 14.4f);
        EXPECT_FLOAT_EQ(ScreenMetrics::ScreenWidth, 1536.0f);
    }
}

TEST_F(ScreenMetricsFixture, SetupFitsOnCreationAndLogsBothAspects) {
    engine::World world;
    // No tick runs, so the metrics must be fitted by the time AddComponent returns.
    world.CreateObject("Screen").AddComponent<ScreenMetricsSetup>(1536, 2048);
    EXPECT_FLOAT_EQ(ScreenMetrics::ScreenAspect, 0.75f);
    EXPECT_FLOAT_EQ(ScreenMetrics::WorldHeight, 14.4f);
    // Comparing the whole list also fixes the order, reference aspect first, and allows no further
    // line.
    EXPECT_EQ(lines, (std::vector<std::string>{"GRAPHIC_ASPECT: 0.5625", "SCREEN_ASPECT: 0.75"}));
}

}  // namespace
}  // namespace deadrock
