/*
 * Drives the controller through pause, resume and quit and checks what each leaves in the test
 * doubles: scheduled reminders, savegame writes, waits for the pending write and dialog calls. The
 * fixture starts the controller and loads the mine scene, so a test begins with a live mine. Tests
 * then change the savegame, the mine scene's state or the loaded scene, trigger one of these paths
 * and read the recorded results. The records pile up across calls, so loops clear the scheduler
 * before each case.
 */
#include <optional>
#include <string>
#include <vector>

#include "core/controller/GameControllerTestSupport.h"

namespace deadrock::testing {
namespace {

class ReminderTest : public ControllerFixture {
protected:
    // The two scenes need to be registered before anything loads them, and their builders are
    // empty because only the change of scene matters here. The write counter is zeroed last, so
    // writes made while starting and loading do not count in the tests.
    void SetUp() override {
        ControllerFixture::SetUp();
        StartController();
        world->Scenes().RegisterScene("WorldMap", [](engine::Scene&) {});
        world->Scenes().RegisterScene("LoadMine", [](engine::Scene&) {});
        LoadMineScene();
        preferences.savegameWrites = 0;
    }
};

TEST_F(ReminderTest, TheDailyReminderFallsOnAWholeHourOfTomorrow) {
    const int64_t hour = 3600 * engine::kTicksPerSecond;
    // This is midnight at the start of the next day, so the expected times hold only while the
    // fixture's clock stands on the day before.
    const int64_t tomorrow = engine::TicksFromUtc(2030, 3, 11);
    // 0 and 24 are the ends of the drawn range and 7 lies inside it. With 24 the reminder falls on
    // the midnight that ends tomorrow.
    for (int hours : {0, 7, 24}) {
        SCOPED_TRACE(hours);
        random.value = hours;
        scheduler->calls.clear();
        Save().numberDailyReward = 1;
        controller->SaveOnPause();
        const auto daily = scheduler->Of(NotificationKind::RewardsAwait);
        ASSERT_EQ(daily.size(), 1u);
        EXPECT_EQ(daily[0].when, tomorrow + hours * hour);
        EXPECT_EQ(daily[0].argument, Hub().FindDailyRewardItem(1)->ItemDescription());
        EXPECT_EQ(random.lastMin, 0);
        EXPECT_EQ(random.lastMax, 25) << "0 to 24 hours, both included";
    }

    // A day the daily-reward list does not have: no reminder.
    scheduler->calls.clear();
    Save().numberDailyReward = 9;
    controller->SaveOnPause();
    EXPECT_TRUE(scheduler->Of(NotificationKind::RewardsAwait).empty());
}

// The wait is the missing cash divided by the income per second: a price of 900 with 200 in hand
// at 10 per second gives 70 s. A wait of 60 s or less, or of more than 30 days, schedules nothing.
TEST_F(ReminderTest, TheNextShaftReminderNeedsMoreThanAMinuteAndAtMostThirtyDays) {
    struct Case {
        const char* what;
        double cash;
        double rate;
        std::optional<double> shaftPrice;
        IMineSceneController::BarrierState barrier;
        bool lastShaftOpen;
        std::optional<double> seconds;  // nothing: no reminder
    };
    const IMineSceneController::BarrierState none;
    // A barrier with 0 as its second value takes the place of the shaft: 900 at 10 per second
    // gives 90 s, and neither the shaft price of 5 nor the open last shaft matters. With 1 there
    // is no reminder, although the shaft at 900 would also be 90 s away.
    const IMineSceneController::BarrierState locked{true, 0, 900.0};
    const IMineSceneController::BarrierState digging{true, 1, 900.0};
    // Both limits are hit exactly. 600 at 10 per second is 60 s and is refused, while 25,920,000
    // is 2,592,000 s, exactly 30 days, and is accepted; 10 more in price adds one second and drops
    // it. Zero income has to be sorted out before the division.
    const std::vector<Case> cases = {
        {"50 s away", 0.0, 10.0, 500.0, none, false, std::nullopt},
        {"70 s away", 0.0, 10.0, 700.0, none, false, 70.0},
        {"60 s away", 0.0, 10.0, 600.0, none, false, std::nullopt},
        {"30 days away", 0.0, 10.0, 25'920'000.0, none, false, 2'592'000.0},
        {"past 30 days", 0.0, 10.0, 25'920'010.0, none, false, std::nullopt},
        {"cash counts", 200.0, 10.0, 900.0, none, false, 70.0},
        {"affordable", 1000.0, 10.0, 900.0, none, false, std::nullopt},
        {"no income", 0.0, 0.0, 900.0, none, false, std::nullopt},
        {"every shaft open", 0.0, 10.0, 900.0, none, true, std::nullopt},
        {"no next shaft", 0.0, 10.0, std::nullopt, none, false, std::nullopt},
        {"locked barrier", 0.0, 10.0, 5.0, locked, true, 90.0},
        {"barrier digging", 0.0, 10.0, 900.0, digging, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scheduler->calls.clear();
        Save().firstAreaCoin = c.cash;
        Save().mines[0].IdleCash = c.rate;
        mineScene->nextShaftPrice = c.shaftPrice;
        mineScene->barrier = c.barrier;
        mineScene->lastShaftOpen = c.lastShaftOpen;
        controller->SaveOnPause();
        const auto shaft = scheduler->Of(NotificationKind::NewMineShaftReady);
        if (!c.seconds) {
            EXPECT_TRUE(shaft.empty());
            continue;
        }
        ASSERT_EQ(shaft.size(), 1u);
        EXPECT_EQ(shaft[0].when, clock.NowTicks() + static_cast<int64_t>(*c.seconds * kTicks));
        EXPECT_FALSE(shaft[0].argument.has_value());
    }
}

// 700 at 10 per second would give a reminder after 70 s, as in the table above, so the empty
// result comes from leaving the mine scene. The daily reminder does not need the mine and is still
// scheduled.
TEST_F(ReminderTest, NoShaftReminderWithoutALiveMineController) {
    Save().firstAreaCoin = 0.0;
    Save().mines[0].IdleCash = 10.0;
    mineScene->nextShaftPrice = 700.0;
    world->Scenes().LoadScene("LoadMine");
    controller->SaveOnPause();
    EXPECT_TRUE(scheduler->Of(NotificationKind::NewMineShaftReady).empty());
    EXPECT_EQ(scheduler->Of(NotificationKind::RewardsAwait).size(), 1u);
}

// An additive load keeps the mine scene underneath, so a pause still saves. A replacing load
// leaves no mine, and a pause then writes nothing.
TEST_F(ReminderTest, PausingSavesInTheMineAndUnderTheMapButNotDuringTravel) {
    controller->OnApplicationPause(true);
    EXPECT_EQ(preferences.savegameWrites, 1);
    EXPECT_DOUBLE_EQ(Save().lastTimePlaying, static_cast<double>(clock.NowTicks()));

    world->Scenes().LoadScene("WorldMap", engine::LoadSceneMode::Additive);
    controller->OnApplicationPause(true);
    EXPECT_EQ(preferences.savegameWrites, 2);

    world->Scenes().LoadScene("LoadMine");
    controller->OnApplicationPause(true);
    EXPECT_EQ(preferences.savegameWrites, 2);
    controller->OnApplicationQuit();
    EXPECT_EQ(preferences.savegameWrites, 3) << "quitting saves from any scene";
}

// The system may suspend or end the process soon after a pause or quit, so a write still under way
// has to finish before the call returns.
TEST_F(ReminderTest, PauseQuitAndSceneChangesWaitForThePendingWrite) {
    preferences.waits = 0;
    controller->OnApplicationPause(true);
    EXPECT_EQ(preferences.waits, 1);
    // Equal counts mean that no write came after the last wait. Waiting before saving would leave
    // the recorded count one behind.
    EXPECT_EQ(preferences.savegameWritesAtLastWait, preferences.savegameWrites)
        << "the wait follows the save";
    controller->OnApplicationQuit();
    EXPECT_EQ(preferences.waits, 2);
    EXPECT_EQ(preferences.savegameWritesAtLastWait, preferences.savegameWrites);
    world->Scenes().LoadScene("LoadMine");
    EXPECT_EQ(preferences.waits, 3) << "leaving the mine scene waits too";
    const int writes = preferences.savegameWrites;
    controller->OnApplicationPause(true);
    EXPECT_EQ(preferences.waits, 4) << "a pause outside the mine saves nothing but still waits";
    EXPECT_EQ(preferences.savegameWrites, writes);
}

// Only offlineDue changes between the two resumes, so it alone decides whether open dialogs are
// closed and the offer is shown.
TEST_F(ReminderTest, ResumingInTheMineOffersTheIdleCashWhenDue) {
    controller->OnApplicationPause(false);
    EXPECT_EQ(mineScene->offlineShown, 0);
    EXPECT_EQ(dialogs->closeAll, 0);

    mineScene->offlineDue = true;
    controller->OnApplicationPause(false);
    EXPECT_EQ(dialogs->closeAll, 1);
    EXPECT_EQ(mineScene->offlineShown, 1);
    EXPECT_EQ(preferences.savegameWrites, 0) << "a resume writes nothing";
}

}  // namespace
}  // namespace deadrock::testing
