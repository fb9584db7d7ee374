// The world map: one frame of the map scene with 15 owned mines and both side panels open (update and
// draw-list build, no rasteriser), and rolling a fresh set of expedition offers.

#include <cstdlib>
#include <memory>

#include <benchmark/benchmark.h>

#include "core/controller/GameController.h"
#include "core/data/DataManager.h"
#include "core/data/ScreenMetrics.h"
#include "engine/io/Log.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Resources.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "progression/ProgressionFeature.h"
#include "progression/collect/MapCollectSidebar.h"
#include "progression/expedition/ExpeditionManager.h"
#include "progression/prestige/MapPrestigeSidebar.h"
#include "progression/worldmap/WorldMapController.h"
#include "progression/worldmap/WorldMapScene.h"
#include "ui/dialogs/DialogController.h"

namespace {

using namespace deadrock;

// Runs during static initialisation, before main, so the variable is in place when SDL video first
// starts. The final 0 means that a driver already chosen in the environment is kept.
const bool kDummyVideo = [] { return setenv("SDL_VIDEODRIVER", "dummy", 0) == 0; }();

// Its constructor installs process-wide pointers to members of this object (preferences, random,
// clock), so one instance may live at a time and nothing may use those services after it is gone.
struct LateMap {
    engine::MemoryPreferenceStore preferences;
    engine::StdRandom random{7};
    engine::FakeClock clock{engine::TicksFromUtc(2030, 3, 10, 12, 0, 0)};
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::RenderDevice> device;
    // Belongs to world. Stays null when drawing was not asked for or no off-screen device could be
    // made, so a caller tests it before use.
    engine::RenderSystem* render = nullptr;
    engine::LogSink sink;

    // With draw false no device is created or attached, and the map runs its updates only.
    explicit LateMap(bool draw) {
        sink = engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        (void)kDummyVideo;
        engine::Resources::SetRoot(DEADROCK_RESOURCE_DIR);
        engine::Random::Install(&random);
        engine::Clock::Install(&clock);
        ScreenMetrics::Apply(1080, 1920);
        DataManager::Services services;
        services.preferences = &preferences;
        services.resourceRoot = DEADROCK_RESOURCE_DIR;
        DataManager::Install(DataManager::Create(services));
        SavegameData& save = DataManager::Instance().savegame;
        save.mines.clear();
        // Mines are numbered through the continents, five to each: g = 7 gives continent 1, mine
        // 2, and g = 14 gives continent 2, mine 4.
        for (int32_t g = 0; g < 15; ++g) {
            MineSavegame mine;
            mine.ContinentIndex = g / 5;
            mine.MineIndex = g % 5;
            mine.IdleCash = 1e6 * (g + 1);
            // Both times are taken from the fake clock: the last visit lies an hour back and the
            // boost still has ten minutes to run, so each mine is seen with time away and an
            // active boost.
            mine.MineLastTimeVisit = clock.NowTicks() - 3600LL * engine::kTicksPerSecond;
            mine.MineBoostx2EndTime = clock.NowTicks() + 600LL * engine::kTicksPerSecond;
            mine.CorridorLevel = {1};
            save.mines.push_back(mine);
        }
        // These are zero-based and must agree with the loop above: 14 is the last of the 15 mines
        // and 2 is its continent (14 / 5).
        save.mineUnlocked = 14;
        save.continentUnlocked = 2;
        save.currentMine = 7;
        world = std::make_unique<engine::World>();
        world->MakeCurrent();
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
        // Registering only stores the function; the objects are made by LoadScene below. The
        // dialogs and progression services hang under the GameController object, which Map() and
        // the offers benchmark reach through its Instance().
        world->Scenes().RegisterScene("Init", [](engine::Scene& scene) {
            engine::GameObject& root = scene.CreateObject("GameController");
            root.AddComponent<GameController>();
            DialogController::CreateUnder(root);
            CreateProgressionServices(root);
        });
        RegisterProgressionFeature(*world);
        world->Scenes().RegisterScene("WorldMap", [](engine::Scene& scene) { WorldMapScene::Build(scene); });
        world->Scenes().LoadScene("Init");
        // Loaded beside Init, so the controller and its services share the world with the map.
        world->Scenes().LoadScene("WorldMap", engine::LoadSceneMode::Additive);
        // Three frames let the components start and settle here, outside any timed loop.
        for (int i = 0; i < 3; ++i) {
            world->Tick(1.0 / 60.0);
        }
    }
    // The order matters. The world goes first because its systems are attached to the device, then
    // the device. The installed pointers are cleared before the members they refer to are
    // destroyed, and the log sink comes back last, which keeps the teardown quiet.
    ~LateMap() {
        world.reset();
        device.reset();
        DataManager::Install(nullptr);
        engine::Random::Install(nullptr);
        engine::Clock::Install(nullptr);
        ScreenMetrics::Reset();
        engine::SetLogSink(sink);
    }
    // Needs the WorldMap scene loaded, since the hub's interface pointer is cast to the concrete
    // controller and dereferenced at once.
    WorldMapController& Map() {
        return *dynamic_cast<WorldMapController*>(GameController::Instance()->WorldMapController());
    }
};

void BM_MapFrameWithBothPanels(benchmark::State& state) {
    LateMap map(true);
    if (!map.render) {
        state.SkipWithError("no software renderer");
        return;
    }
    map.Map().OpenCollectPanel();
    map.Map().OpenPrestigePanel();
    // Half a second of game time passes before timing, so work done while the panels open is left
    // out of the result.
    for (int i = 0; i < 30; ++i) {
        map.world->Tick(1.0 / 60.0);
    }
    for (auto _ : state) {
        map.world->Tick(1.0 / 60.0);
        // Tick alone does not cover the drawing side here; the draw lists are built by this
        // separate call, so the time is the sum of both.
        map.render->BuildFrame();
        benchmark::DoNotOptimize(map.render->WorldList());
    }
    // Read after the loop, these show how many rows the panels held, without which a fast run over
    // empty panels would look like a gain.
    state.counters["collectRows"] = static_cast<double>(map.Map().collectPanel->rows.size());
    state.counters["prestigeRows"] = static_cast<double>(map.Map().prestigePanel->rows.size());
}
BENCHMARK(BM_MapFrameWithBothPanels)->Unit(benchmark::kMicrosecond);

void BM_GenerateOffers(benchmark::State& state) {
    LateMap map(false);
    auto* manager = dynamic_cast<ExpeditionManager*>(GameController::Instance()->ExpeditionManager());
    // Offers are rolled again on the same savegame, so each pass starts from the state the pass
    // before left behind.
    for (auto _ : state) {
        manager->GenerateOffers(false);
        benchmark::DoNotOptimize(DataManager::Instance().savegame.listchoosenExpendation);
    }
}
BENCHMARK(BM_GenerateOffers)->Unit(benchmark::kMicrosecond);

}  // namespace
