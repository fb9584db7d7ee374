// The achievement tracker on a fixture scene: a new save reports nothing, a built first shaft reports 100,
// the first start of all reports twice and sets the flag, failed and late answers are only logged, the
// ladders report their percents, and saves without mines or shafts are read safely.
#include "services/achievements/AchievementTracker.h"

#include <string>
#include <vector>

#include "engine/device/GameServicesFake.h"
#include "services/ServiceDevices.h"
#include "services/support/ServicesFixture.h"

namespace deadrock::servicestest {
namespace {

class AchievementTrackerTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        engine::DeviceServices devices;
        devices.gameServices = &services;
        ServiceDevices::Install(devices);
    }
    void TearDown() override {
        // The installed record points at the services member of this fixture, so it is withdrawn
        // while that member still exists.
        ServiceDevices::Uninstall();
        ServicesFixture::TearDown();
    }

    // A mine scene's start: the tracker added and started.
    AchievementTracker& EnterMine() {
        AchievementTracker& tracker = AchievementTracker::AddTo(world->CreateObject("Tracker"));
        // The frame lets the new tracker start, which is when it reports. Earlier trackers are not
        // removed, so a test that calls this again has several in one world.
        Frames(1);
        return tracker;
    }
    // Counts over the whole test, as the tests do not clear the reports: a second start adds to
    // the figure of the first.
    int ReportsOf(const std::string& id) const {
        int count = 0;
        for (const auto& report : services.Reports()) {
            count += report.id == id ? 1 : 0;
        }
        return count;
    }

    engine::GameServicesFake services;
};

TEST_F(AchievementTrackerTest, TheFirstShaftIsReportedOnceBuiltAndTheFirstStartReportsTwice) {
    Save().mines.resize(1);
    // Level 0 is a shaft on offer but not built, so it reports nothing; the flag is still set by
    // this start.
    Save().mines[0].CorridorLevel = {0};
    Save().IsOpenAchievement = false;
    EnterMine();
    EXPECT_TRUE(services.Reports().empty()) << "nothing is built in a new game";
    EXPECT_TRUE(Save().IsOpenAchievement);

    Save().mines[0].CorridorLevel = {1, 0};
    // Put back so that the next start counts as the first of all again. No report was made before,
    // so the 2 below belongs to this start alone.
    Save().IsOpenAchievement = false;
    EnterMine();
    EXPECT_EQ(ReportsOf("first_shaft"), 2) << "the very first start updates twice";
    for (const auto& report : services.Reports()) {
        if (report.id == "first_shaft") {
            EXPECT_DOUBLE_EQ(report.percent, 100.0);
        }
    }

    EnterMine();
    EXPECT_EQ(ReportsOf("first_shaft"), 3) << "later starts update once";
    EXPECT_FALSE(Logged("Request to load achievement descriptions")) << "answers wait";
    services.Deliver();
    EXPECT_TRUE(
        Logged("Request to report progress of achievement with GID= first_shaft finished successfully."));
    EXPECT_TRUE(Logged("Percentage completed= 100."));
}

TEST_F(AchievementTrackerTest, SavesWithoutAFirstMineOrShaftReportNothing) {
    for (const bool noMines : {true, false}) {
        SCOPED_TRACE(noMines ? "no mine" : "no shaft");
        // The second pass resizes from an empty list, so the mine is as constructed, with no shaft
        // levels set. Reading index 0 of either list without a size check would be out of bounds.
        Save().mines.clear();
        if (!noMines) {
            Save().mines.resize(1);
        }
        EXPECT_EQ(AchievementTracker::FirstShaftLevel(Save()), 0);
        EnterMine();
    }
    EXPECT_TRUE(services.Reports().empty());
}

TEST_F(AchievementTrackerTest, FailedAndLateAnswersAreOnlyLogged) {
    Save().mines.resize(1);
    Save().mines[0].CorridorLevel = {3, 0};
    services.descriptions = {{"first_shaft", "First Mine Shaft"}};
    services.achievements = {{"first_shaft", 100.0}};
    AchievementTracker& tracker = EnterMine();
    EXPECT_EQ(AchievementTracker::Instance(), &tracker);
    services.Deliver();
    EXPECT_EQ(tracker.descriptions.size(), 1u);
    EXPECT_EQ(tracker.achievements.size(), 1u);
    EXPECT_TRUE(Logged("Total loaded descriptions= 1."));
    EXPECT_TRUE(Logged("Total loaded achievements= 1."));

    services.SetFailure("signed out");
    AchievementTracker& failing = EnterMine();
    services.Deliver();
    EXPECT_TRUE(Logged("Request to report progress of achievement with GID= first_shaft failed."));
    EXPECT_TRUE(Logged("Error= signed out."));
    EXPECT_TRUE(failing.descriptions.empty()) << "a failed load keeps nothing";

    // The scene ends before the answers come: they reach no tracker.
    services.SetFailure("");
    AchievementTracker& late = EnterMine();
    // The frame after Destroy completes the removal, so Deliver finds requests whose tracker is
    // gone. No expectation follows it: an answer that touched the old object could show only as a
    // crash or in a memory checker.
    world->Destroy(&late.GetGameObject());
    Frames(1);
    EXPECT_EQ(AchievementTracker::Instance(), nullptr);
    services.Deliver();
}

TEST_F(AchievementTrackerTest, TheLaddersReportTheirPercents) {
    using M = GameServicesIds::Measure;
    Save().mines.resize(2);
    Save().mines[0].CorridorLevel = {40, 12, 1, 0};
    Save().mines[0].ElevatorLevel = 150;
    Save().mines[0].GroundLevel = 10;
    // Eleven built shafts here against three in mine 0. The measure is the best single mine, not
    // the sum: 11, not 14.
    Save().mines[1].CorridorLevel = std::vector<int32_t>(11, 2);
    Save().mines[1].ElevatorLevel = 30;
    Save().mines[1].GroundLevel = 1200;
    // Rows 0, 1, 3 are junior, 2 senior, 4 executive; 9 is no row.
    auto hire = [](std::map<int32_t, ManagerSavegame>& dictionary, int32_t order, int32_t id) {
        ManagerSavegame manager;
        manager.ManagerId = id;
        manager.OrderId = order;
        dictionary[order] = manager;
    };
    hire(Save().mines[0].CorridorManagerDictionary, 0, 0);
    hire(Save().mines[0].CorridorManagerDictionary, 1, 1);
    hire(Save().mines[0].ElevatorManagerDictionary, 0, 2);
    hire(Save().mines[1].GroundManagerDictionary, 0, 3);
    hire(Save().mines[1].GroundManagerDictionary, 1, 4);
    hire(Save().mines[1].GroundManagerDictionary, 2, 9);

    // Levels are the highest over both mines, such as 150 from 150 and 30, while managers are
    // added up over mines and dictionaries: ids 0, 1 and 3 make three juniors.
    const AchievementTracker::Figures figures = AchievementTracker::Measure(Save(), DataManager::Instance());
    EXPECT_EQ(figures[static_cast<size_t>(M::BuiltShafts)], 11) << "the open offer of mine 0 does not count";
    EXPECT_EQ(figures[static_cast<size_t>(M::ShaftLevel)], 40);
    EXPECT_EQ(figures[static_cast<size_t>(M::ElevatorLevel)], 150);
    EXPECT_EQ(figures[static_cast<size_t>(M::WarehouseLevel)], 1200);
    EXPECT_EQ(figures[static_cast<size_t>(M::JuniorManagers)], 3);
    EXPECT_EQ(figures[static_cast<size_t>(M::SeniorManagers)], 1);
    EXPECT_EQ(figures[static_cast<size_t>(M::ExecutiveManagers)], 1);

    EnterMine();
    struct Step {
        const char* id;
        double percent;  // 0: not reported
    };
    // Each percent is figure over threshold, capped at 100: 11 of 16 shafts give 68.75, level 40
    // of 800 gives 5, and level 40 of 25 would be 160 but reports 100.
    const std::vector<Step> steps = {
        {"built_shafts_11", 100.0},
        {"built_shafts_16", 68.75},
        {"built_shafts_30", 11.0 / 30.0 * 100.0},
        {"shaft_level_25", 100.0},
        {"shaft_level_100", 40.0},
        {"shaft_level_800", 5.0},
        {"elevator_level_100", 100.0},
        {"elevator_level_600", 25.0},
        {"warehouse_level_1200", 100.0},
        {"warehouse_level_2400", 50.0},
        {"junior_managers_1", 100.0},
        {"junior_managers_10", 30.0},
        {"senior_managers_10", 10.0},
        {"executive_managers_50", 2.0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.id);
        // No report carries -1, so a step that was never reported fails. When a start updates
        // twice, the last report of the id is the one compared.
        double reported = -1.0;
        for (const auto& report : services.Reports()) {
            if (report.id == step.id) {
                reported = report.percent;
            }
        }
        EXPECT_NEAR(reported, step.percent, 1e-9);
    }
    // Compared with each other rather than with a number, since a start updates once or twice
    // depending on the flag.
    EXPECT_EQ(ReportsOf("first_shaft"), ReportsOf("shaft_level_25")) << "each update reports every step once";

    // Nothing towards a ladder is not reported; a threshold below 1 counts for nothing.
    Save().mines.clear();
    const size_t before = services.Reports().size();
    EnterMine();
    EXPECT_EQ(services.Reports().size(), before);
    // A threshold of 0 must be caught before the division; a negative figure is held at 0 instead
    // of giving -50.
    EXPECT_DOUBLE_EQ(AchievementTracker::PercentTowards(5, 0), 0.0);
    EXPECT_DOUBLE_EQ(AchievementTracker::PercentTowards(-5, 10), 0.0);
}

}  // namespace
}  // namespace deadrock::servicestest
