// The mine scene: a late-game mine's frame (30 shafts at the top level, every miner, the cabin and every
// transporter at work) through the update and the draw-list build without the rasteriser; the entry into
// a saved mine until its 30 shafts are open; and the process's peak resident memory once such a mine
// runs headless.

#include <chrono>
#include <cstdlib>
#include <memory>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "core/controller/GameController.h"
#include "core/data/DataManager.h"
#include "core/data/ScreenMetrics.h"
#include "engine/io/Log.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Resources.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "engine/time/Random.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "mine/MineFeatures.h"
#include "mine/elevator/ElevatorCabin.h"
#include "mine/elevator/ElevatorController.h"
#include "mine/scene/MineController.h"
#include "mine/scene/MineScene.h"
#include "mine/shafts/CorridorController.h"
#include "mine/shafts/MineShaftColumn.h"
#include "mine/warehouse/WarehouseController.h"
#include "ui/dialogs/DialogController.h"
#include "ui/style/SortingLayers.h"

namespace {

using namespace deadrock;

// At namespace scope, so the variable is set before main and thus before the first LateMine. Its
// value is not used; the cast to void in the constructor only avoids a warning.
const bool kDummyVideo = [] { return setenv("SDL_VIDEODRIVER", "dummy", 0) == 0; }();

// The mine behind the three benchmarks below, with every shaft at level 800 and no managers added.
// Like any holder of process-wide installs it can exist only once at a time.
struct LateMine {
    engine::MemoryPreferenceStore preferences;
    engine::StdRandom random{7};
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::RenderDevice> device;
    engine::RenderSystem* render = nullptr;
    engine::LogSink sink;

    // Stops after "Init": the mine itself is loaded by Enter, so that the entry can be timed on
    // its own. With draw false, or when no device is available, render stays null while the world
    // still ticks.
    explicit LateMine(bool draw) {
        sink = engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        (void)kDummyVideo;
        engine::Resources::SetRoot(DEADROCK_RESOURCE_DIR);
        engine::Random::Install(&random);
        ScreenMetrics::Apply(1080, 1920);
        DataManager::Services services;
        services.preferences = &preferences;
        services.resourceRoot = DEADROCK_RESOURCE_DIR;
        DataManager::Install(DataManager::Create(services));
        MineSavegame& mine = DataManager::Instance().savegame.mines.at(0);
        mine.CorridorLevel.assign(30, 800);
        mine.ElevatorLevel = 2400;
        mine.GroundLevel = 2400;
        world = std::make_unique<engine::World>();
        world->MakeCurrent();
        world->System<engine::RenderSystem>().SetSortingLayers(
            std::vector<std::string>(kSortingLayers.begin(), kSortingLayers.end()));
        world->System<engine::UiSystem>().SetScreenSize(1080, 1920);
        if (draw) {
            device = engine::RenderDevice::CreateOffscreen(1080, 1920);
            if (device) {
                world->System<engine::UiSystem>().Attach(*device);
                render = &world->System<engine::RenderSystem>();
                render->Attach(*device);
                engine::UiRenderer::InstallOverlay(*render);
            }
        }
        world->Scenes().RegisterScene("Init", [](engine::Scene& scene) {
            engine::GameObject& root = scene.CreateObject("GameController");
            root.AddComponent<GameController>();
            DialogController::CreateUnder(root);
        });
        RegisterMineFeatures(*world);
        world->Scenes().RegisterScene("Mine", [](engine::Scene& scene) { MineScene::Build(scene); });
        world->Scenes().LoadScene("Init");
    }
    // The world is dropped before the device it was attached to, and DataManager before the
    // preferences it was given, which as a member live until this body is done.
    ~LateMine() {
        world.reset();
        device.reset();
        DataManager::Install(nullptr);
        engine::Random::Install(nullptr);
        ScreenMetrics::Reset();
        engine::SetLogSink(sink);
    }
    // Needs the mine scene, so it and the two methods that rely on it may be used only once Enter
    // has loaded it.
    MineController& Controller() { return *MineController::Instance(); }
    int OpenShafts() { return Controller().shaftColumn.Get()->CountOpenShafts(); }
    // Loads the mine and ticks until every saved shaft is open; the frames it took.
    int Enter() {
        // The shafts are counted right after loading, with no tick in between, so a result of 0
        // means that all were open at once. The limit of 600 frames, ten seconds of game time,
        // keeps the loop from hanging; a result of 600 can mean that shafts are still closed.
        world->Scenes().LoadScene("Mine");
        int frames = 0;
        while (OpenShafts() < 30 && frames < 600) {
            world->Tick(1.0 / 60.0);
            ++frames;
        }
        return frames;
    }
    // Sends every idle worker of the mine on a trip (no managers are seated).
    void KeepWorking() {
        // Called again before every tick, because without managers nobody sends a worker out again
        // after its trip. Empty references to a shaft, the elevator or the warehouse are skipped.
        MineController& controller = Controller();
        for (const auto& shaft : controller.shaftColumn.Get()->shafts) {
            if (CorridorController* s = shaft.Get()) {
                s->StartMiners();
            }
        }
        if (ElevatorController* elevator = controller.elevator.Get()) {
            elevator->cabin.Get()->Call();
        }
        if (WarehouseController* warehouse = controller.warehouse.Get()) {
            warehouse->StartWorkers();
        }
    }
};

// Linux reports ru_maxrss in KiB, so 512000 becomes 500 MB. The value is the highest point of the
// whole process and does not fall when memory is freed; benchmarks that ran earlier in the same
// process count towards it.
double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_MineLateGameFrame(benchmark::State& state) {
    LateMine mine(true);
    if (!mine.render) {
        state.SkipWithError("no software renderer");
        return;
    }
    // Entry, the first orders and two seconds of game time happen before the loop, so it measures
    // a mine at work and not one that is still opening.
    mine.Enter();
    mine.KeepWorking();
    for (int i = 0; i < 120; ++i) {
        mine.world->Tick(1.0 / 60.0);
    }
    for (auto _ : state) {
        mine.KeepWorking();
        mine.world->Tick(1.0 / 60.0);
        mine.render->BuildFrame();
        benchmark::DoNotOptimize(mine.render->WorldList());
    }
    // Drawable and submitted counts are those of the last frame built.
    state.counters["drawables"] = static_cast<double>(mine.render->DrawableCount());
    state.counters["submitted"] = static_cast<double>(mine.render->SubmittedCount());
    state.counters["peakRssMB"] = PeakRssMb();
}
BENCHMARK(BM_MineLateGameFrame)->Unit(benchmark::kMillisecond);

// The same LateMine is entered again in every iteration, so only the first load starts without an
// earlier mine. The "frames" counter belongs to the last iteration, and "openShafts" below 30
// shows that Enter ran into its limit.
void BM_MineEntryTo30Shafts(benchmark::State& state) {
    LateMine mine(false);
    int frames = 0;
    for (auto _ : state) {
        frames = mine.Enter();
        benchmark::DoNotOptimize(frames);
    }
    state.counters["frames"] = frames;
    state.counters["openShafts"] = mine.OpenShafts();
}
// The count is fixed at ten, so the library does not repeat the slow entry until it has gathered
// enough time.
BENCHMARK(BM_MineEntryTo30Shafts)->Unit(benchmark::kMillisecond)->Iterations(10);

// A late mine running headless for ten seconds of game time without drawing.
void BM_MineHeadlessPeakRss(benchmark::State& state) {
    // The fixture is built inside the loop, so the reported time covers set-up, entry, 600 ticks
    // and tear-down. The memory counter is the purpose here; it may be read after the mine is gone
    // because it holds a peak.
    for (auto _ : state) {
        LateMine mine(false);
        mine.Enter();
        for (int i = 0; i < 600; ++i) {
            mine.KeepWorking();
            mine.world->Tick(1.0 / 60.0);
        }
    }
    state.counters["peakRssMB"] = PeakRssMb();
}
// One pass is enough, since repeating it would not lower a peak already reached.
BENCHMARK(BM_MineHeadlessPeakRss)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
