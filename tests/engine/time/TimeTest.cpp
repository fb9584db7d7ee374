/*
 * Checks how a frame step is split into game time, which is scaled and capped, and real time,
 * which is neither. Time objects are advanced by hand, so no actual waiting is involved. A scale
 * that is refused leaves the previous one in force.
 */
#include "engine/time/Time.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

TEST(TimeTest, AdvanceSeparatesScaledAndRealTime) {
    struct Case {
        const char* name;
        float scale;
        double step;
        float expectedDelta;
        float expectedUnscaled;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<Case> cases = {
        {"normal frame", 1.0f, 0.02, 0.02f, 0.02f},
        {"half speed", 0.5f, 0.02, 0.01f, 0.02f},
        {"paused", 0.0f, 0.02, 0.0f, 0.02f},
        {"long hitch is capped for game time", 1.0f, 5.0, 1.0f / 3.0f, 5.0f},
        {"negative step counts as none", 1.0f, -1.0, 0.0f, 0.0f},
        {"broken step counts as none", 1.0f, nan, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        engine::Time time;
        time.SetTimeScale(c.scale);
        time.Advance(c.step);
        EXPECT_FLOAT_EQ(time.DeltaTime(), c.expectedDelta) << c.name;
        EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), c.expectedUnscaled) << c.name;
        EXPECT_NEAR(time.TimeSinceStart(), c.expectedDelta, 1e-6) << c.name;
        EXPECT_NEAR(time.RealtimeSinceStartup(), c.expectedUnscaled, 1e-6) << c.name;
        // Steps that count as none still count as a frame.
        EXPECT_EQ(time.FrameCount(), 1) << c.name;
        EXPECT_TRUE(std::isfinite(time.TimeSinceStart())) << c.name;
    }
}

TEST(TimeTest, InvalidScalesAreRefused) {
    engine::Time time;
    // The starting scale is not the usual 1, so a bad value that reset it would be noticed.
    time.SetTimeScale(0.25f);
    for (float bad :
         {-1.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        time.SetTimeScale(bad);
        EXPECT_FLOAT_EQ(time.TimeScale(), 0.25f);
    }
    time.SetTimeScale(0.0f);
    EXPECT_FLOAT_EQ(time.TimeScale(), 0.0f);
}

TEST(TimeTest, TimesAccumulateOverFrames) {
    engine::Time time;
    for (int i = 0; i < 120; ++i) {
        // The first 60 frames add one second to both clocks; the 60 frozen ones add a second to
        // real time only.
        time.SetTimeScale(i < 60 ? 1.0f : 0.0f);
        time.Advance(1.0 / 60.0);
    }
    EXPECT_EQ(time.FrameCount(), 120);
    EXPECT_NEAR(time.TimeSinceStart(), 1.0, 1e-5);
    EXPECT_NEAR(time.RealtimeSinceStartup(), 2.0, 1e-9);
}

}  // namespace
