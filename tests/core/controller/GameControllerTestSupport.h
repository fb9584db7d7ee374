/*
 * Provides the common fixture of the controller tests. SetUp installs the clock and the random
 * source, writes the tables, and then creates the data manager and the world that depend on them;
 * TearDown starts with the world. StartController loads a scene whose builder attaches the doubles
 * below the controller's object and leaves plain pointers to them in the fixture. The doubles
 * record calls and return answers a test can set. LoadMineScene may only be called after
 * StartController, since the mine scene registers itself with `controller`.
 */
#pragma once

// A controller in an "Init" scene over small design tables, with recording doubles of its services and
// of the mine scene's controller, a fake clock and a scripted random source.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/controller/GameController.h"
#include "core/data/DataManager.h"
#include "engine/io/Log.h"
#include "engine/io/PreferenceStore.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"

namespace deadrock::testing {

// Being a component and the service interface at once lets a double sit in the scene where the
// controller looks for its services; the other service doubles are built the same way.
struct ToastDouble : engine::Component, IToastService {
    std::vector<std::string> shown;
    void Show(const std::string& text) override { shown.push_back(text); }
};

// Holds every popup open until told to close it, or closes each one at once.
struct PopupDouble : engine::Component, IRewardPopupService {
    struct Shown {
        std::string title;
        ItemsEntity::Param row;
        ResourceType cashType = ResourceType::Cash;
    };
    bool closeAtOnce = false;
    std::vector<Shown> shown;
    std::vector<Closed> open;

    void ShowReward(const std::string& title, const ItemsEntity::Param& row, ResourceType cashType,
                    Closed onClosed) override {
        // Recorded before any callback runs: with closeAtOnce the callback may call ShowReward
        // again, and recording afterwards would reverse the order.
        shown.push_back({title, row, cashType});
        if (closeAtOnce) {
            if (onClosed) {
                onClosed();
            }
            return;
        }
        // An empty callback is stored too, so that CloseOldest still counts that popup as open.
        open.push_back(std::move(onClosed));
    }
    // Text popups are listed as "title: text" with an empty row and never enter `open`, so
    // CloseOldest does not see them.
    void ShowText(const std::string& title, const std::string&, const std::string& text, float) override {
        ItemsEntity::Param none;
        shown.push_back({title + ": " + text, none, ResourceType::Cash});
    }
    // Closes the oldest open popup; false when none is open.
    bool CloseOldest() {
        if (open.empty()) {
            return false;
        }
        // The callback is taken out of the list before it runs, because it may open the next popup
        // and so append to `open` while this function is using it.
        Closed closed = std::move(open.front());
        open.erase(open.begin());
        if (closed) {
            closed();
        }
        return true;
    }
};

struct IconsDouble : engine::Component, IFlyingIconService {
    struct Flight {
        ResourceType type;
        FlyingIconKind kind;
        int32_t count;
    };
    std::vector<Flight> flights;
    void FlyIcons(ResourceType type, engine::Handle<engine::GameObject>, FlyingIconKind kind,
                  int32_t count) override {
        flights.push_back({type, kind, count});
    }
};

struct DialogsDouble : engine::Component, IDialogService {
    int notEnoughGems = 0;
    int backKeys = 0;
    int closeAll = 0;
    int managerResets = 0;
    std::vector<std::pair<int32_t, int32_t>> prestige;
    std::vector<PurchaseMode> confirmModes;
    // Holds only the latest request; a test calls it to play the player's confirmation. It stays
    // empty until a purchase dialog has been asked for.
    std::function<void()> pendingConfirm;

    void ShowNotEnoughSuperCash() override { ++notEnoughGems; }
    void ShowConfirmPurchase(double, PurchaseMode mode, const ItemsEntity::Param*,
                             engine::Handle<engine::Component>, std::function<void()> onConfirm) override {
        confirmModes.push_back(mode);
        pendingConfirm = std::move(onConfirm);
    }
    void ShowPrestige(int32_t continent, int32_t mine) override { prestige.emplace_back(continent, mine); }
    bool HandleBackKey() override {
        ++backKeys;
        return false;
    }
    void CloseAllDialogs() override { ++closeAll; }
    void ResetManagerLists() override { ++managerResets; }
};

// Keeps scheduled notifications and mine boost times; cancellations and the other kinds of
// scheduling are accepted and dropped, so a cancelled call remains in `calls`.
struct SchedulerDouble : engine::Component, INotificationScheduler {
    struct Call {
        NotificationKind kind;
        int64_t when;
        std::optional<std::string> argument;
    };
    std::vector<Call> calls;
    std::vector<int64_t> boostRemaining;
    void ScheduleNotification(NotificationKind kind, int64_t when, std::optional<std::string> arg) override {
        calls.push_back({kind, when, std::move(arg)});
    }
    void CancelNotification(NotificationKind) override {}
    void ScheduleBarrierRemoved(int64_t, double) override {}
    void ScheduleMineBoostExpired(int64_t remaining) override { boostRemaining.push_back(remaining); }
    void ScheduleExpeditionBoostAvailable(int64_t, double) override {}
    void CancelAllNotifications() override {}
    // Returns copies in the order the calls were made.
    std::vector<Call> Of(NotificationKind kind) const {
        std::vector<Call> found;
        for (const Call& call : calls) {
            if (call.kind == kind) {
                found.push_back(call);
            }
        }
        return found;
    }
};

// The registered controller of a mine scene, with the answers a test sets.
struct MineSceneDouble : engine::Component, IMineSceneController {
    // Stays nullptr until LoadMineScene creates the camera object.
    engine::GameObject* camera = nullptr;
    int32_t mineIndex = 0;
    bool offlineDue = false;
    int offlineShown = 0;
    int incomeRefreshes = 0;
    BarrierState barrier;
    bool lastShaftOpen = false;
    std::optional<double> nextShaftPrice;

    engine::GameObject* CameraObject() override { return camera; }
    int32_t CurrentMineIndex() const override { return mineIndex; }
    bool IsOfflineIncomeDue() const override { return offlineDue; }
    void ShowOfflineIncome() override { ++offlineShown; }
    void RefreshIncome() override { ++incomeRefreshes; }
    BarrierState Barrier() const override { return barrier; }
    bool IsLastShaftOpen() const override { return lastShaftOpen; }
    std::optional<double> NextShaftPrice() const override { return nextShaftPrice; }
};

// Counts the writes of the local savegame, and the waits for writes to reach storage.
class CountingPreferences : public engine::MemoryPreferenceStore {
public:
    int savegameWrites = 0;
    int waits = 0;
    // Equal to savegameWrites when no savegame write followed the last wait; -1 means that nothing
    // has waited yet.
    int savegameWritesAtLastWait = -1;
    void WaitForWrites() override {
        ++waits;
        savegameWritesAtLastWait = savegameWrites;
    }
    void SetString(const std::string& key, const std::string& value) override {
        // Only the savegame key counts. Other keys, such as the rate prompt's, are stored without
        // touching the counter.
        if (key == "SaveGameData") {
            ++savegameWrites;
        }
        MemoryPreferenceStore::SetString(key, value);
    }
};

// Whole-number draws give a set value (clamped into the range); real draws their lower bound.
class FixedRandom : public engine::Random {
public:
    int value = 0;
    int lastMin = 0;
    int lastMax = 0;
    int Range(int minInclusive, int maxExclusive) override {
        lastMin = minInclusive;
        lastMax = maxExclusive;
        // An empty range has to leave here: Range(3, 3) would otherwise clamp between 3 and 2,
        // which std::clamp does not allow. For a normal range, a value of 9 in Range(0, 5) gives
        // 4.
        if (maxExclusive <= minInclusive) {
            return minInclusive;
        }
        return std::clamp(value, minInclusive, maxExclusive - 1);
    }
    // Leaves lastMin and lastMax alone, so they describe the last whole-number draw.
    float Range(float minInclusive, float) override { return minInclusive; }
};

class ControllerFixture : public ::testing::Test {
protected:
    static constexpr double kTicks = static_cast<double>(engine::kTicksPerSecond);

    void SetUp() override {
        // Log output is swallowed during the test; the previous sink is kept so that TearDown can
        // put it back.
        logSink_ = engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        clock.SetNow(engine::TicksFromUtc(2030, 3, 10, 12, 0, 0));
        engine::Clock::Install(&clock);
        engine::Random::Install(&random);
        // Must come before the services are filled in, because it also sets tablesRoot_, from
        // which the data manager gets its tables.
        WriteTables();
        DataManager::Services services;
        services.preferences = &preferences;
        services.resourceRoot = tablesRoot_;
        DataManager::Install(DataManager::Create(services));
        world = std::make_unique<engine::World>();
    }

    void TearDown() override {
        // The world goes first, so that its components are destroyed while the data manager, the
        // clock and the random source are still installed.
        world.reset();
        DataManager::Install(nullptr);
        engine::Random::Install(nullptr);
        engine::Clock::Install(nullptr);
        std::error_code error;
        // The overload with an error code does not throw, so a directory that cannot be removed
        // does not fail the test.
        std::filesystem::remove_all(tablesRoot_, error);
        engine::SetLogSink(logSink_);
    }

    DataManager& Hub() { return DataManager::Instance(); }
    SavegameData& Save() { return DataManager::Instance().savegame; }

    // Loads "Init" with the controller and, unless told otherwise, every service double.
    GameController& StartController(bool withServices = true) {
        // The builder runs only when the scene is loaded below; without services, the pointers to
        // the doubles keep their nullptr.
        world->Scenes().RegisterScene("Init", [this, withServices](engine::Scene& scene) {
            engine::GameObject& root = scene.CreateObject("GameController");
            GameController::Platform platform;
            platform.preferences = &preferences;
            // The controller is added before the service objects exist, so its lookup cannot find
            // them while AddComponent is still running.
            root.AddComponent<GameController>(platform);
            if (withServices) {
                toast = &root.CreateChild("Toast").AddComponent<ToastDouble>();
                popups = &root.CreateChild("Popups").AddComponent<PopupDouble>();
                icons = &root.CreateChild("Icons").AddComponent<IconsDouble>();
                dialogs = &root.CreateChild("Dialogs").AddComponent<DialogsDouble>();
                engine::GameObject& schedulerObject = root.CreateChild("Notifications");
                scheduler = &schedulerObject.AddComponent<SchedulerDouble>();
                schedulerObject.SetActive(false);  // inactive services are found too
            }
        });
        world->Scenes().LoadScene("Init");
        controller = GameController::Instance();
        EXPECT_NE(controller, nullptr);
        return *controller;
    }

    // Loads a "Mine" scene (single) whose controller registers itself; returns it.
    MineSceneDouble& LoadMineScene() {
        world->Scenes().RegisterScene("Mine", [this](engine::Scene& scene) {
            engine::GameObject& root = scene.CreateObject("MineController");
            mineScene = &root.AddComponent<MineSceneDouble>();
            mineScene->camera = &root.CreateChild("Camera");
            // Registered last, once the camera is in place, so the controller receives a double
            // that is ready to answer.
            controller->RegisterMineController(*mineScene);
        });
        world->Scenes().LoadScene("Mine");
        return *mineScene;
    }

    // With the default step 60 calls make one second of unscaled time, so Frames(10 * 60) is ten
    // seconds.
    void Frames(int count, double step = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) {
            world->Tick(step);
        }
    }

    // The fixture owns the clock, the random source and the preferences; the global services
    // receive only pointers to them, which is why TearDown uninstalls them before these members
    // end.
    engine::FakeClock clock;
    FixedRandom random;
    CountingPreferences preferences;
    std::unique_ptr<engine::World> world;
    // These pointers own nothing: the objects belong to the world, and each pointer is stale once
    // its object is destroyed or, as with mineScene, its scene is replaced.
    GameController* controller = nullptr;
    ToastDouble* toast = nullptr;
    PopupDouble* popups = nullptr;
    IconsDouble* icons = nullptr;
    DialogsDouble* dialogs = nullptr;
    SchedulerDouble* scheduler = nullptr;
    MineSceneDouble* mineScene = nullptr;

private:
    void WriteTables() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name keep tests that run in parallel out of each other's tables;
        // leftovers of an earlier run are deleted below.
        tablesRoot_ = std::filesystem::temp_directory_path() /
                      ("deadrock-controller-" + std::to_string(::getpid()) + "-" + info->name());
        const std::filesystem::path data = tablesRoot_ / "Data";
        std::filesystem::remove_all(tablesRoot_);
        std::filesystem::create_directories(data);
        // The shared tables are copied first, so the files written below replace those of the same
        // name and the rest stay as they are.
        std::filesystem::copy(std::string(DEADROCK_TEST_DATA_DIR) + "/save_tables/Data", data,
                              std::filesystem::copy_options::overwrite_existing);
        // The stream is a temporary that closes at the end of the statement, so each file is
        // complete before the data manager reads it.
        auto write = [&data](const char* name, const char* text) { std::ofstream(data / name) << text; };
        // Mine 0 has six prestige rows; mine 1 a broken factor of 0 at prestige 1; mine 2 only its first row.
        write("Mine.csv",
              "prestige,number,cost,factor,reward\n"
              "0,0,0,1,0\n1,0,1000,2,10\n2,0,2000,3,20\n3,0,3000,4,30\n4,0,4000,5,40\n5,0,5000,6,50\n"
              "0,1,5000,1,0\n1,1,9000,0,0\n"
              "0,2,8000,1,0\n");
        // Continent 0 may earn 50 points, continent 1 ten.
        write("Skill.csv",
              "id,parent,effect,skillId,levelMax,pointMax,paramPosX,paramPosY,point\n"
              "1,0,2,0,3,30,10;20;30,0,1;2;3\n"
              "2,1,1,0,2,20,5;50,1,2;2\n"
              "3,0,1,1,1,10,40,7,1\n"
              "4,0,5,1,1,0,90,0,1\n");
        // Card 0 works on shafts, 10 on warehouses and 20 on elevators. The last two columns give
        // the reach of the second effect: 3,0 covers every mine, 2,1 only continent 1.
        write("Collectible.csv",
              "id,type,rarity,variant,levemMax,isActive,secondaryEff,secondaryEffTar\n"
              "0,1,0,0,5,true,0,0\n1,1,1,0,3,true,0,0\n"
              "10,2,0,0,5,true,3,0\n20,3,0,0,5,true,2,1\n");
        // Card 0 gains 0.1 per level, so level 2 gives 1.2. Cards 10 and 20 have a single level,
        // with second effects of 2 and 3.
        write("CollectibleProduct.csv",
              "id,level,factor,required,secondEff\n"
              "0,1,1.1,0,1\n0,2,1.2,5,1\n0,3,1.3,10,1\n0,4,1.4,20,1\n0,5,1.5,40,1\n"
              "1,1,1.1,0,1\n1,2,1.2,2,1\n1,3,1.3,2,1\n"
              "10,1,1.5,0,2\n20,1,1.25,0,3\n");
        // Rows 4 to 7 each fill a different amount column: 50 in cashGainAmount, 777 in
        // instantCashGainAmount, 3 in skillPoint and 2 in numberOfChest.
        write("Item.csv",
              "id,type,cost,activateTime,incomeIncreaseFactor,instantCash,itemShop,cashGainAmount,"
              "instantCashGainAmount,skillPoint,skillID,numberOfChest,typeOfChest\n"
              "1,1,10,3600,2,0,true,0,0,0,0,0,0\n"
              "2,1,10,3600,2,0,true,0,0,0,0,0,0\n"
              "3,2,10,0,0,3600,true,0,0,0,0,0,0\n"
              "4,0,0,0,0,0,true,50,0,0,0,0,0\n"
              "5,3,0,0,0,0,false,0,777,0,0,0,0\n"
              "6,4,0,0,0,0,false,0,0,3,1,0,0\n"
              "7,5,0,0,0,0,false,0,0,0,0,2,1\n"
              "8,1,10,300,4,0,true,0,0,0,0,0,0\n");
        // The ids refer to Item.csv above, so rows 4 and 7 must stay there.
        write("ItemDailyReward.csv", "currentReward,id\n0,4\n1,7\n");
    }

    std::filesystem::path tablesRoot_;
    engine::LogSink logSink_;
};

}  // namespace deadrock::testing
