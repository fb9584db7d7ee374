// The device-service work of the game: the pause save with both reminders (the savegame and the desktop's
// notification record, each written atomically with its fsync), one scheduled notification, the
// achievement tracker's start on a late-game save, and a ranking of 100 rows.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "core/controller/GameController.h"
#include "core/data/DataManager.h"
#include "engine/device/FakeCloudStore.h"
#include "engine/device/GameServicesDesktop.h"
#include "engine/device/NotificationServiceDesktop.h"
#include "engine/device/NotificationServiceFake.h"
#include "engine/io/Log.h"
#include "engine/io/PreferenceStore.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/ui/UiSystem.h"
#include "services/ServiceDevices.h"
#include "services/achievements/AchievementTracker.h"
#include "services/notifications/LocalNotificationScheduler.h"
#include "services/ranking/DialogRanking.h"
#include "services/ranking/RankingFeature.h"
#include "ui/UiFeatures.h"

namespace {

namespace fs = std::filesystem;
using namespace deadrock;

struct QuietLog {
    QuietLog() {
        previous = engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    }
    ~QuietLog() { engine::SetLogSink(previous); }
    engine::LogSink previous;
};

struct ScratchFolder {
    explicit ScratchFolder(const char* name)
        : path(fs::temp_directory_path() / (std::string(name) + "_" + std::to_string(::getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~ScratchFolder() { fs::remove_all(path); }
    fs::path path;
};

// Fifteen mines of thirty shafts at their top levels, each with its managers.
SavegameData LateGameSave() {
    SavegameData s;
    s.currentMine = s.mineUnlocked = 14;
    s.continentUnlocked = 2;
    for (int32_t m = 0; m < SavegameData::kMaxMines; ++m) {
        MineSavegame mine;
        mine.ContinentIndex = m / 5;
        mine.MineIndex = m % 5;
        mine.IdleCash = 10.0;
        mine.ElevatorLevel = 2400;
        mine.GroundLevel = 2400;
        for (int32_t shaft = 1; shaft <= 30; ++shaft) {
            mine.CorridorLevel.push_back(800);
            mine.CorridorManagerDictionary[shaft - 1] =
                ManagerSavegame{shaft % 10, "Shaft Manager", shaft - 1, 0};
        }
        for (int32_t order = 0; order < 5; ++order) {
            mine.ElevatorManagerDictionary[order] = ManagerSavegame{20 + order, "Elevator Manager", order, 0};
            mine.GroundManagerDictionary[order] = ManagerSavegame{40 + order, "Warehouse Manager", order, 0};
        }
        s.mines.push_back(std::move(mine));
    }
    s.thirdAreaCoin = 0.0;
    return s;
}

// A mine whose next shaft is 700 s of income away, so that the next-shaft reminder is scheduled too.
struct MineDouble : engine::Component, IMineSceneController {
    engine::GameObject* CameraObject() override { return nullptr; }
    int32_t CurrentMineIndex() const override { return 14; }
    bool IsOfflineIncomeDue() const override { return false; }
    void ShowOfflineIncome() override {}
    void RefreshIncome() override {}
    BarrierState Barrier() const override { return {}; }
    bool IsLastShaftOpen() const override { return false; }
    std::optional<double> NextShaftPrice() const override { return 7000.0; }
};

// The game's hub over the packaged tables and file stores that write in the background, as the game has
// them; nothing when the tables are missing.
std::unique_ptr<engine::FilePreferenceStore> InstallHub(const fs::path& folder) {
    const fs::path root = DEADROCK_RESOURCE_DIR;
    if (!fs::exists(root / "Data" / "Corridor.csv")) {
        return nullptr;
    }
    auto preferences = std::make_unique<engine::FilePreferenceStore>(
        folder, engine::FilePreferenceStore::Writes::Background);
    DataManager::Services services;
    services.preferences = preferences.get();
    services.resourceRoot = root;
    DataManager::Install(DataManager::Create(services));
    DataManager::Instance().savegame = LateGameSave();
    return preferences;
}

// GameController::SaveOnPause in the mine: the savegame written and waited for, then the daily and the
// next-shaft reminders, and the notification record flushed as the app does on pause. Argument 1 records
// them in the desktop's notifications.json (one atomic write with its fsync); 0 sends them to an
// in-memory service, which leaves the savegame's share.
void BM_SaveOnPauseWithReminders(benchmark::State& state) {
    QuietLog quiet;
    ScratchFolder folder("deadrock_bench_pause");
    std::unique_ptr<engine::FilePreferenceStore> preferences = InstallHub(folder.path);
    if (!preferences) {
        state.SkipWithError("no packaged design tables under the resource folder");
        return;
    }
    engine::NotificationServiceDesktop desktop(folder.path);
    engine::NotificationServiceFake memory;
    engine::NotificationService* service = state.range(0) != 0
                                               ? static_cast<engine::NotificationService*>(&desktop)
                                               : static_cast<engine::NotificationService*>(&memory);
    {
        engine::World world;
        world.MakeCurrent();
        world.Scenes().RegisterScene("Init", [service](engine::Scene& scene) {
            engine::GameObject& root = scene.CreateObject("GameController");
            root.AddComponent<GameController>();
            LocalNotificationScheduler::CreateUnder(root, service);
        });
        world.Scenes().RegisterScene("Mine", [](engine::Scene& scene) {
            auto& mine = scene.CreateObject("Mine").AddComponent<MineDouble>();
            GameController::Instance()->RegisterMineController(mine);
        });
        world.Scenes().LoadScene("Init");
        world.Scenes().LoadScene("Mine");
        GameController* controller = GameController::Instance();
        for (auto _ : state) {
            controller->SaveOnPause();
            service->Flush();  // as the app does on pause
        }
        state.counters["pending"] =
            static_cast<double>(state.range(0) != 0 ? desktop.Pending().size() : memory.Pending().size());
    }
    DataManager::Install(nullptr);
}
BENCHMARK(BM_SaveOnPauseWithReminders)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One ScheduleNotification that replaces a pending one: to an in-memory service (0) and to the desktop's
// (1), whose record is written at the next flush.
void BM_ScheduleOne(benchmark::State& state) {
    QuietLog quiet;
    ScratchFolder folder("deadrock_bench_schedule");
    std::unique_ptr<engine::FilePreferenceStore> preferences = InstallHub(folder.path);
    if (!preferences) {
        state.SkipWithError("no packaged design tables under the resource folder");
        return;
    }
    engine::NotificationServiceDesktop desktop(folder.path);
    engine::NotificationServiceFake memory;
    {
        engine::World world;
        world.MakeCurrent();
        engine::NotificationService* service = state.range(0) != 0
                                                   ? static_cast<engine::NotificationService*>(&desktop)
                                                   : static_cast<engine::NotificationService*>(&memory);
        auto& scheduler = world.CreateObject("Scheduler").AddComponent<LocalNotificationScheduler>(service);
        const int64_t when = engine::Clock::Current().NowTicks() + 3600 * engine::kTicksPerSecond;
        for (auto _ : state) {
            scheduler.ScheduleNotification(NotificationKind::RewardsAwait, when, std::string("20 Gem"));
        }
    }
    DataManager::Install(nullptr);
}
BENCHMARK(BM_ScheduleOne)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The desktop's record of a handful of pending notifications written: the fsync share of a pause.
void BM_NotificationFlush(benchmark::State& state) {
    QuietLog quiet;
    ScratchFolder folder("deadrock_bench_flush");
    engine::NotificationServiceDesktop desktop(folder.path);
    for (int i = 0; i < 5; ++i) {
        desktop.Schedule(3600.0 * i, "Your Rewards Await", "Receive your rewards today: 20 Gem!", {}, "Hoe");
    }
    for (auto _ : state) {
        desktop.Cancel(desktop.Schedule(60.0, "New Mine Shaft Ready", "", {}, "Hoe"));
        desktop.Flush();
    }
}
BENCHMARK(BM_NotificationFlush)->Unit(benchmark::kMillisecond);

// The tracker's start at a mine entry on a late-game save: the loads asked for and every ladder step
// reported to the desktop's game services (whose write waits for the next frame's poll).
void BM_TrackerStart(benchmark::State& state) {
    QuietLog quiet;
    ScratchFolder folder("deadrock_bench_tracker");
    std::unique_ptr<engine::FilePreferenceStore> preferences = InstallHub(folder.path);
    if (!preferences) {
        state.SkipWithError("no packaged design tables under the resource folder");
        return;
    }
    DataManager::Instance().savegame.IsOpenAchievement = true;
    engine::FakeCloudStore cloud;
    engine::GameServicesDesktop services(cloud, folder.path);
    engine::DeviceServices devices;
    devices.gameServices = &services;
    ServiceDevices::Install(devices);
    {
        engine::World world;
        world.MakeCurrent();
        world.Scenes().RegisterScene("Mine", [](engine::Scene&) {});
        world.Scenes().LoadScene("Mine");
        world.Tick(1.0 / 60.0);
        for (auto _ : state) {
            state.PauseTiming();
            engine::GameObject& object = world.CreateObject("Tracker");
            state.ResumeTiming();
            AchievementTracker& tracker = AchievementTracker::AddTo(object);
            world.Tick(0.0);  // its start
            benchmark::DoNotOptimize(&tracker);
            state.PauseTiming();
            world.Destroy(&object);
            world.Tick(0.0);
            services.Poll();
            state.ResumeTiming();
        }
    }
    ServiceDevices::Uninstall();
    DataManager::Install(nullptr);
}
BENCHMARK(BM_TrackerStart)->Unit(benchmark::kMicrosecond);

// DialogRanking::Fill with 100 records: the rows of the fill before destroyed, 100 made from their
// template and set.
void BM_RankingFill(benchmark::State& state) {
    QuietLog quiet;
    ScratchFolder folder("deadrock_bench_ranking");
    std::unique_ptr<engine::FilePreferenceStore> preferences = InstallHub(folder.path);
    if (!preferences) {
        state.SkipWithError("no packaged design tables under the resource folder");
        return;
    }
    UserInfoEntity records;
    for (int i = 0; i < 100; ++i) {
        UserInfoEntity::Param param;
        param.Name = "Friend " + std::to_string(i);
        param.UrlAvatar = "https://pictures.example/" + std::to_string(i) + ".png";
        param.Score = 100000 - i * 37;
        param.IsMe = i == 42;
        records.Params.push_back(param);
    }
    {
        engine::World world;
        world.MakeCurrent();
        RegisterUiFeatures(world);
        RegisterRankingFeature(world);
        world.System<engine::UiSystem>().SetScreenSize(1080, 1920);
        world.Scenes().RegisterScene("Mine", [](engine::Scene&) {});
        world.Scenes().LoadScene("Mine");
        DialogRanking* dialog = world.InstantiateTemplate<DialogRanking>(DialogRanking::kTemplatePath);
        world.Tick(1.0 / 60.0);
        for (auto _ : state) {
            dialog->Fill(records);
            state.PauseTiming();
            world.Tick(1.0 / 60.0);  // the old rows go at the end of a frame
            state.ResumeTiming();
        }
        state.counters["rows"] = static_cast<double>(dialog->rows.size());
    }
    DataManager::Install(nullptr);
}
BENCHMARK(BM_RankingFill)->Unit(benchmark::kMillisecond);

}  // namespace
