#include "tools/balance/PlaySimulation.h"

#include <string>

#include <gtest/gtest.h>

namespace deadrock::balance {
namespace {

constexpr double kMinute = 60.0;
constexpr double kHour = 3600.0;
constexpr double kDay = 86400.0;

// A greedy new player on the committed tables must meet each milestone within a generous band around the
// pacing the tables were tuned for, so that a curve change which wrecks the pacing fails here.
TEST(PlaySimulation, ShippedTablesKeepTheNewPlayerPacing) {
    DesignTables tables;
    std::string error;
    ASSERT_TRUE(LoadDesignTablesFromFolder(std::string(DEADROCK_SOURCE_DIR) + "/data", tables, &error))
        << error;
    const BalanceParameters rules;
    PlaySimulation simulation(tables, rules);
    const PlayReport report = simulation.Run();

    struct Band {
        PlayMilestone milestone;
        double earliest;
        double latest;
    };
    const Band bands[] = {
        {PlayMilestone::FirstManager, 45.0, 5 * kMinute},
        {PlayMilestone::AllAreasManaged, 4 * kMinute, 25 * kMinute},
        {PlayMilestone::FifthShaft, 15 * kMinute, 90 * kMinute},
        {PlayMilestone::FirstBarrierPaid, 20 * kMinute, 2 * kHour},
        {PlayMilestone::FirstBarrierDone, 80 * kMinute, 3 * kHour},
        {PlayMilestone::GoldMine, 1 * kDay, 8 * kDay},
        {PlayMilestone::SecondContinent, 7 * kDay, 60 * kDay},
    };
    double previous = 0.0;
    for (const Band& band : bands) {
        const std::string name(PlayMilestoneName(band.milestone));
        ASSERT_TRUE(report.Reached(band.milestone)) << name << " never reached";
        const double seconds = report.Seconds(band.milestone);
        EXPECT_GE(seconds, band.earliest) << name << " at " << FormatPlayTime(seconds);
        EXPECT_LE(seconds, band.latest) << name << " at " << FormatPlayTime(seconds);
        EXPECT_GE(seconds, previous) << name << " before the milestone listed above it";
        previous = seconds;
    }
    // The dig of the first barrier takes exactly its hour of play.
    EXPECT_DOUBLE_EQ(
        report.Seconds(PlayMilestone::FirstBarrierDone) - report.Seconds(PlayMilestone::FirstBarrierPaid),
        rules.barrierHours[0] * kHour);
}

}  // namespace
}  // namespace deadrock::balance
