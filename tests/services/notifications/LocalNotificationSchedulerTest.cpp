/*
 * Checks the scheduling of local notifications against a fake device, a settable save and the
 * fixture's clock. A schedule turns a due time into a delay in seconds, sends it to the device and
 * keeps the returned id in the save under the number of its kind. That stored id is what a later
 * schedule or cancel of the same kind uses to call off the older notification, so the tests
 * compare the device's lists with the save after each step. Ids count up from 1, which makes the
 * expected numbers depend on the order of calls within a test.
 */
#include "services/notifications/LocalNotificationScheduler.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/device/NotificationServiceFake.h"
#include "services/support/ServicesFixture.h"

namespace deadrock::servicestest {
namespace {

// Due times are passed in ticks, so a test writes seconds times this; the device is given plain
// seconds.
constexpr int64_t kSecond = engine::kTicksPerSecond;

class SchedulerTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        scheduler = &MakeScheduler();
    }

    LocalNotificationScheduler& MakeScheduler() {
        return world->CreateObject("Scheduler").AddComponent<LocalNotificationScheduler>(&device);
    }

    // Fetched through Save() on every call, because reloading the hub must not leave a test with a
    // reference into the old save.
    std::map<int32_t, int64_t>& Stored() { return Save().LocalNotificationDictionary; }

    engine::NotificationServiceFake device;
    LocalNotificationScheduler* scheduler = nullptr;
};

TEST_F(SchedulerTest, EachKindSendsItsTextsColourAndIconAfterTheRightDelay) {
    struct Case {
        NotificationKind kind;
        // Without a value the message goes out with its {0} still in place.
        std::optional<std::string> argument;
        const char* title;
        const char* message;
    };
    // The argument replaces {0} and is not read for placeholders itself, so the braces of "100
    // {gems}" survive; a text without {0} ignores it.
    const std::vector<Case> cases = {
        {NotificationKind::NewMineShaftReady, std::nullopt, "New Mine Shaft Ready",
         "You are now able to unlock a new Mine Shaft!"},
        {NotificationKind::NewMineShaftReady, "ignored", "New Mine Shaft Ready",
         "You are now able to unlock a new Mine Shaft!"},
        {NotificationKind::BarrierRemoved, std::nullopt, "Barrier Removed",
         "The Barrier to a new Mine Shaft is now removed!"},
        {NotificationKind::RewardsAwait, "100 {gems}", "Your Rewards Await",
         "Receive your rewards today: 100 {gems}!"},
        {NotificationKind::RewardsAwait, std::nullopt, "Your Rewards Await",
         "Receive your rewards today: {0}!"},
        {NotificationKind::ExpeditionBoostAvailable, std::nullopt, "Boots Expedition Is Now Available",
         "The Expedition's boots is now available, Let's get more reward from Expedition now!"},
        {NotificationKind::MineBoostExpired, std::nullopt, "Mine Boots Has Been Expired",
         "Your Mine Boots has been Expired, Please extend them for faster miner resources gain!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        scheduler->ScheduleNotification(c.kind, clock.NowTicks() + 90 * kSecond, c.argument);
        const engine::NotificationServiceFake::Scheduled& sent = device.Pending().back();
        EXPECT_EQ(sent.title, c.title);
        EXPECT_EQ(sent.message, c.message);
        EXPECT_DOUBLE_EQ(sent.delaySeconds, 90.0);
        EXPECT_EQ(sent.color, (engine::NotificationColor{0, 153, 255, 255}));
        EXPECT_EQ(sent.icon, "Hoe");
        EXPECT_EQ(Stored().at(static_cast<int32_t>(c.kind)), sent.id);
    }
}

TEST_F(SchedulerTest, OnePendingNotificationPerKind) {
    const int64_t later = clock.NowTicks() + 600 * kSecond;
    scheduler->ScheduleNotification(NotificationKind::RewardsAwait, later, "a");
    scheduler->ScheduleNotification(NotificationKind::NewMineShaftReady, later, std::nullopt);
    scheduler->ScheduleNotification(NotificationKind::RewardsAwait, later, "b");
    ASSERT_EQ(device.Pending().size(), 2u);
    EXPECT_EQ(device.Cancelled(), (std::vector<int64_t>{1})) << "the older reminder of the kind goes";
    // Ids run 1, 2, 3 in the order of sending, and the first went with the replacement. The keys
    // are the numbers of the kinds, 0 and 2; they are kept in saves, so renumbering the kinds
    // would attach stored ids to the wrong ones.
    EXPECT_EQ(Stored(), (std::map<int32_t, int64_t>{{0, 2}, {2, 3}}));
    EXPECT_EQ(device.Pending().back().message, "Receive your rewards today: b!");

    // A kind never scheduled: nothing to cancel.
    scheduler->CancelNotification(NotificationKind::BarrierRemoved);
    EXPECT_EQ(device.Cancelled().size(), 1u);
    scheduler->CancelNotification(NotificationKind::NewMineShaftReady);
    EXPECT_EQ(device.Cancelled(), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(Stored(), (std::map<int32_t, int64_t>{{2, 3}}));
}

TEST_F(SchedulerTest, WithNotificationsOffNothingIsSentOrCancelled) {
    const int64_t later = clock.NowTicks() + 600 * kSecond;
    scheduler->ScheduleNotification(NotificationKind::RewardsAwait, later, "a");
    DataManager::Instance().settings.SetNotification(false);
    scheduler->ScheduleNotification(NotificationKind::RewardsAwait, later, "b");
    scheduler->ScheduleBarrierRemoved(clock.NowTicks(), 3600.0f);
    // The setting is checked before the old notification is touched: "a" stays pending and its id
    // stays stored.
    EXPECT_EQ(device.Pending().size(), 1u);
    EXPECT_TRUE(device.Cancelled().empty());
    EXPECT_EQ(Stored().size(), 1u);
}

TEST_F(SchedulerTest, CancelAllClearsTheDeviceAndTheStoredIds) {
    const int64_t later = clock.NowTicks() + 600 * kSecond;
    scheduler->ScheduleNotification(NotificationKind::RewardsAwait, later, "a");
    scheduler->ScheduleNotification(NotificationKind::NewMineShaftReady, later, std::nullopt);
    scheduler->CancelAllNotifications();
    EXPECT_EQ(device.CancelAllCalls(), 1);
    EXPECT_TRUE(device.Pending().empty());
    EXPECT_TRUE(Stored().empty());

    // A later schedule cancels no id the device may have handed out again to something else.
    scheduler->ScheduleNotification(NotificationKind::RewardsAwait, later, "b");
    EXPECT_TRUE(device.Cancelled().empty());
}

TEST_F(SchedulerTest, AFailedSendStoresNothing) {
    const int64_t later = clock.NowTicks() + 600 * kSecond;
    scheduler->ScheduleNotification(NotificationKind::RewardsAwait, later, "a");
    device.SetRefuse(true);
    scheduler->ScheduleNotification(NotificationKind::RewardsAwait, later, "b");
    // The steps of a schedule in order: cancel the old id, forget it, send, store the new id. A
    // refused send therefore ends with neither.
    EXPECT_TRUE(Stored().empty()) << "the old one was cancelled, the new one never existed";
    EXPECT_EQ(device.Cancelled(), (std::vector<int64_t>{1}));
    device.SetRefuse(false);
    scheduler->ScheduleNotification(NotificationKind::RewardsAwait, later, "c");
    EXPECT_EQ(device.Cancelled().size(), 1u) << "no id 0 is cancelled";
}

TEST_F(SchedulerTest, TimedKindsCountFromTheirStartAndTheBoostFromNow) {
    const int64_t start = clock.NowTicks() - 1800 * kSecond;
    scheduler->ScheduleBarrierRemoved(start, 7200.0f);
    // 7200 seconds counted from a start 1800 seconds ago leave 5400.
    EXPECT_DOUBLE_EQ(device.Pending().back().delaySeconds, 5400.0);
    EXPECT_EQ(device.Pending().back().title, "Barrier Removed");
    scheduler->ScheduleExpeditionBoostAvailable(clock.NowTicks(), 14400.0f);
    EXPECT_DOUBLE_EQ(device.Pending().back().delaySeconds, 14400.0);
    EXPECT_EQ(device.Pending().back().title, "Boots Expedition Is Now Available");
    scheduler->ScheduleMineBoostExpired(300 * kSecond);
    // This method takes the remaining ticks, not a start and a length in seconds as the two above
    // do.
    scheduler->ScheduleMineBoostExpired(900 * kSecond);
    EXPECT_DOUBLE_EQ(device.Pending().back().delaySeconds, 900.0);
    // Four sends leave three, since the second boost replaced the first.
    EXPECT_EQ(device.Pending().size(), 3u);

    // A duration that is no number schedules nothing and keeps the pending one.
    scheduler->ScheduleBarrierRemoved(start, std::numeric_limits<double>::quiet_NaN());
    // The number has to be checked before the old id is cancelled, or a bad duration would cost
    // the pending notification.
    EXPECT_EQ(Stored().count(static_cast<int32_t>(NotificationKind::BarrierRemoved)), 1u);
    EXPECT_EQ(device.Pending().size(), 3u);
}

TEST_F(SchedulerTest, TheStoredIdsSurviveARestart) {
    scheduler->ScheduleNotification(NotificationKind::RewardsAwait, clock.NowTicks() + 600 * kSecond, "a");
    const int64_t before = Stored().at(2);
    ASSERT_TRUE(DataManager::Instance().SaveGame());
    // Saving can go on after SaveGame returns, so reloading without this wait could read the file
    // before the new id is in it.
    DataManager::Instance().WaitForSaves();

    world->Destroy(&scheduler->GetGameObject());
    Frames(1);
    ReloadHub();
    EXPECT_EQ(Stored().at(2), before);
    LocalNotificationScheduler& restarted = MakeScheduler();
    restarted.ScheduleNotification(NotificationKind::RewardsAwait, clock.NowTicks() + 600 * kSecond, "b");
    // The new scheduler can know this id only from the save, while the fake keeps its pending list
    // across the restart.
    EXPECT_EQ(device.Cancelled(), (std::vector<int64_t>{before}));
    EXPECT_EQ(device.Pending().size(), 1u);
}

TEST_F(SchedulerTest, WithoutADeviceServiceNothingIsStored) {
    LocalNotificationScheduler& bare =
        world->CreateObject("Bare").AddComponent<LocalNotificationScheduler>(nullptr);
    bare.ScheduleNotification(NotificationKind::RewardsAwait, clock.NowTicks(), "a");
    EXPECT_TRUE(Stored().empty());
    // 7 is no kind. The cast compiles, so the scheduler has to catch it at run time, and it logs
    // the case even with no device.
    bare.ScheduleNotification(static_cast<NotificationKind>(7), clock.NowTicks(), std::nullopt);
    EXPECT_TRUE(Logged("does not exist"));
}

}  // namespace
}  // namespace deadrock::servicestest
