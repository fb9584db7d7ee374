// Managers, upgrades and the overview in a late-game mine (30 shafts at level 800, every seat taken):
// the mine's frame with every seat's skill clock running, the upgrade dialog's frame at MAX, the managers
// dialog of 60 cards (build and frame) and the overview of 30 rows (frame).

#include <memory>
#include <string>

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
#include "mine/MineFeatures.h"
#include "mine/elevator/ElevatorCabin.h"
#include "mine/elevator/ElevatorController.h"
#include "mine/managers/DialogManager.h"
#include "mine/managers/ManagerDialogs.h"
#include "mine/overview/DialogMineShaftOverview.h"
#include "mine/scene/MineController.h"
#include "mine/scene/MineScene.h"
#include "mine/shafts/CorridorController.h"
#include "mine/shafts/MineShaftColumn.h"
#include "mine/upgrade/DialogUpgrade.h"
#include "mine/warehouse/WarehouseController.h"
#include "ui/dialogs/DialogController.h"

namespace {

using namespace deadrock;

// Runs during static initialisation, before any fixture is built. The last argument 0 keeps a
// driver already set in the environment, and setenv reports success in that case too, so true does
// not prove that the dummy driver is in use.
const bool kDummyVideo = [] { return setenv("SDL_VIDEODRIVER", "dummy", 0) == 0; }();

// The order counts from 0 and the name from 1: Record(0, 30, 0) is called "Manager #1". Fields not
// set here keep their defaults.
ManagerSavegame Record(int32_t order, int32_t id, int64_t start) {
    ManagerSavegame record;
    record.OrderId = order;
    record.ManagerId = id;
    record.Name = "Manager #" + std::to_string(order + 1);
    record.HireTime = start;
    return record;
}

// A whole running game without a window. It installs process-wide objects (log sink, random
// source, clock, DataManager), so only one may exist at a time, and it must not be moved, because
// those point at its members.
struct ManagedMine {
    engine::MemoryPreferenceStore preferences;
    engine::StdRandom random{7};
    // Stands still unless a benchmark advances it; ticking the world does not move it. The fixed
    // start and the fixed random seed make runs repeatable.
    engine::FakeClock clock{engine::TicksFromUtc(2030, 3, 10, 12, 0, 0)};
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::RenderDevice> device;
    // Stays null when no off-screen device could be created, so benchmarks that draw must check it
    // first.
    engine::RenderSystem* render = nullptr;
    DialogController* registry = nullptr;
    engine::LogSink sink;

    // 30 shafts at 800 with a manager each (half of them in their skill), 30 more hired and free,
    // elevator and warehouse managed.
    ManagedMine() {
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
        MineSavegame& mine = save.mines.at(0);
        mine.CorridorLevel.assign(30, 800);
        mine.ElevatorLevel = 2400;
        mine.GroundLevel = 2400;
        const int64_t now = clock.NowTicks();
        // Ids cycle through 21 to 29. Order 4 gets id 25, a start ten seconds before now and the
        // seat in shaft 5; order 31 also gets id 25, but start 0 and no seat.
        for (int32_t order = 0; order < 60; ++order) {
            mine.CorridorManagerDictionary[order] =
                Record(order, 21 + order % 9, order % 2 == 0 ? now - 10 * engine::kTicksPerSecond : 0);
            if (order < 30) {
                mine.CorridorCurrentManager[order + 1] = order;
            }
        }
        // One past the highest order used above, 59.
        mine.CorridorManagerOrder = 60;
        mine.ElevatorManagerDictionary[0] = Record(0, 30, 0);
        mine.ElevatorCurrentManager = 0;
        mine.GroundManagerDictionary[0] = Record(0, 0, 0);
        mine.GroundCurrentManager = 0;
        save.firstAreaCoin = 1e300;
        save.mineUnlocked = 1;
        world = std::make_unique<engine::World>();
        world->MakeCurrent();
        world->System<engine::UiSystem>().SetScreenSize(1080, 1920);
        device = engine::RenderDevice::CreateOffscreen(1080, 1920);
        if (device) {
            world->System<engine::UiSystem>().Attach(*device);
            render = &world->System<engine::RenderSystem>();
            render->Attach(*device);
            engine::UiRenderer::InstallOverlay(*render);
        }
        // The builder stores the dialog registry in this object, so registry is null until "Init"
        // has been built.
        world->Scenes().RegisterScene("Init", [this](engine::Scene& scene) {
            engine::GameObject& root = scene.CreateObject("GameController");
            root.AddComponent<GameController>();
            registry = &DialogController::CreateUnder(root);
        });
        RegisterMineFeatures(*world);
        world->Scenes().RegisterScene("Mine", [](engine::Scene& scene) { MineScene::Build(scene); });
        // "Init" comes first, as it creates the GameController and the dialog registry that the
        // benchmarks of the mine's dialogs use.
        world->Scenes().LoadScene("Init");
        world->Scenes().LoadScene("Mine");
        // Two seconds of game time let the freshly loaded scene settle before anything is
        // measured.
        for (int i = 0; i < 120; ++i) {
            world->Tick(1.0 / 60.0);
        }
    }
    // The world goes first, while the device, the data and the clock it was running with still
    // exist. The process-wide pointers are cleared in this body because the members they refer to
    // are destroyed right after it.
    ~ManagedMine() {
        world.reset();
        device.reset();
        DataManager::Install(nullptr);
        engine::Clock::Install(nullptr);
        engine::Random::Install(nullptr);
        ScreenMetrics::Reset();
        engine::SetLogSink(sink);
    }
    void Tick() { world->Tick(1.0 / 60.0); }
};

// The clock and the world advance by the same step, clock first; without the first line of the
// loop time would stand still for the skill clocks. BuildFrame is included, presenting the frame
// is not.
void BM_ManagedLateGameFrame(benchmark::State& state) {
    ManagedMine mine;
    if (!mine.render) {
        state.SkipWithError("no software renderer");
        return;
    }
    for (auto _ : state) {
        mine.clock.AdvanceSeconds(1.0 / 60.0);
        mine.Tick();
        mine.render->BuildFrame();
        benchmark::DoNotOptimize(mine.render->WorldList());
    }
    state.counters["drawables"] = static_cast<double>(mine.render->DrawableCount());
}
BENCHMARK(BM_ManagedLateGameFrame)->Unit(benchmark::kMillisecond);

void BM_UpgradeDialogRefreshAtMax(benchmark::State& state) {
    ManagedMine mine;
    // Index 29 is the thirtieth shaft. Lowering it from 800 to 700 leaves levels to buy, so the
    // dialog has an upgrade to work out.
    MineController::Instance()->shaftColumn.Get()->shafts[29].Get()->SetLevel(700);
    MineController::Instance()->shaftColumn.Get()->shafts[29].Get()->OpenUpgradeDialog();
    auto* dialog = dynamic_cast<DialogUpgrade*>(mine.registry->GetShaftUpgradeDialog());
    mine.Tick();
    // Chosen after a tick with the dialog open, and followed by another, so the loop refreshes a
    // dialog that has already taken in the choice. The "amount" counter shows how many levels it
    // came to.
    dialog->SelectAmount(3);
    mine.Tick();
    for (auto _ : state) {
        dialog->RefreshStatRows();
    }
    state.counters["amount"] = dialog->UpgradeAmount();
}
BENCHMARK(BM_UpgradeDialogRefreshAtMax)->Unit(benchmark::kMicrosecond);

void BM_ManagersDialogOf60Cards(benchmark::State& state) {
    ManagedMine mine;
    ManagerDialogs::ShowShaftManagers(1);
    auto* dialog = dynamic_cast<DialogManager*>(mine.registry->GetShaftManagerDialog());
    mine.Tick();
    // Argument 1 times emptying and rebuilding the card list, argument 0 a world tick with the
    // dialog already open.
    const bool build = state.range(0) == 1;
    for (auto _ : state) {
        if (build) {
            dialog->ResetManagerList();
            dialog->Show();
        } else {
            mine.Tick();
        }
    }
    state.counters["cards"] = static_cast<double>(dialog->cards.size());
}
BENCHMARK(BM_ManagersDialogOf60Cards)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Only RefreshIncome is timed; the world ticks once after opening and then stands still. The
// "rows" counter confirms how many rows were covered.
void BM_OverviewOf30RowsRefresh(benchmark::State& state) {
    ManagedMine mine;
    MineController::Instance()->OpenMineOverview();
    auto* dialog = dynamic_cast<DialogMineShaftOverview*>(mine.registry->GetDialogMineShaftOverview());
    mine.Tick();
    for (auto _ : state) {
        dialog->RefreshIncome();
    }
    state.counters["rows"] = static_cast<double>(dialog->rows.size());
}
BENCHMARK(BM_OverviewOf30RowsRefresh)->Unit(benchmark::kMillisecond);

}  // namespace
