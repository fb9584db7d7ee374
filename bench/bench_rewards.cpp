// The rewards: the income boost manager's frame with seven item boosts and a video boost running and a
// return to book, and the daily reward dialog's first showing (template built, cells filled, drawn once).

#include <chrono>
#include <cstdlib>
#include <memory>

#include <benchmark/benchmark.h>

#include "core/controller/GameController.h"
#include "core/data/DataManager.h"
#include "core/data/ScreenMetrics.h"
#include "engine/io/Log.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Resources.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/ui/UiSystem.h"
#include "rewards/RewardsFeature.h"
#include "rewards/boosts/IncomeBoostManager.h"
#include "ui/dialogs/DialogBase.h"
#include "ui/dialogs/DialogController.h"

namespace {

using namespace deadrock;

// Evaluated before main, ahead of the first SDL use. An SDL_VIDEODRIVER already set by the caller
// wins, because the last argument forbids overwriting.
const bool kDummyVideo = [] { return setenv("SDL_VIDEODRIVER", "dummy", 0) == 0; }();

// The installed clock and the data manager's services point into this object, so a second Game
// must not be made until the first is destroyed.
struct Game {
    engine::MemoryPreferenceStore preferences;
    engine::FakeClock clock{engine::TicksFromUtc(2030, 3, 10, 12, 0, 0)};
    std::unique_ptr<engine::World> world;
    engine::LogSink sink;
    // This pointer and the next are set while the Init scene is built and refer to components
    // owned by world; they are of no use once world is reset.
    IncomeBoostManager* boosts = nullptr;
    DialogController* dialogs = nullptr;

    Game() {
        sink = engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        (void)kDummyVideo;
        engine::Resources::SetRoot(DEADROCK_RESOURCE_DIR);
        engine::Clock::Install(&clock);
        ScreenMetrics::Apply(1080, 1920);
        DataManager::Services services;
        services.preferences = &preferences;
        services.resourceRoot = DEADROCK_RESOURCE_DIR;
        DataManager::Install(DataManager::Create(services));
        world = std::make_unique<engine::World>();
        world->MakeCurrent();
        world->System<engine::UiSystem>().SetScreenSize(1080, 1920);
        RegisterRewardsFeature(*world);
        // The function captures this and runs inside LoadScene below, not here. The object must
        // therefore stay at its address, which is why it is held in place or behind a pointer.
        world->Scenes().RegisterScene("Init", [this](engine::Scene& scene) {
            engine::GameObject& root = scene.CreateObject("GameController");
            root.AddComponent<GameController>();
            dialogs = &DialogController::CreateUnder(root);
            boosts = &root.CreateChild("IncomeBoostManager").AddComponent<IncomeBoostManager>();
        });
        world->Scenes().LoadScene("Init");
        // One frame runs the components' start, so it does not fall into the first timed step.
        world->Tick(1.0 / 60.0);
    }
    // The world is taken down while the data manager and clock are still installed, because its
    // components may use them as they go. Only then are the globals cleared, and the former log
    // sink returns last.
    ~Game() {
        world.reset();
        DataManager::Install(nullptr);
        engine::Clock::Install(nullptr);
        ScreenMetrics::Reset();
        engine::SetLogSink(sink);
    }
};

void BM_BoostManagerFrame(benchmark::State& state) {
    Game game;
    SavegameData& save = DataManager::Instance().savegame;
    const int64_t now = game.clock.NowTicks();
    // at() throws if the fresh savegame holds no mine, so this relies on the data manager creating
    // a first one.
    MineSavegame& mine = save.mines.at(0);
    mine.IdleCash = 1.0e6;
    mine.MineBoostx2EndTime = now + 3600 * engine::kTicksPerSecond;
    // The factors serve as keys of both maps, so they must differ for seven boosts to exist.
    const double factors[] = {2, 3, 4, 10, 20, 50, 100};
    for (int i = 0; i < 7; ++i) {
        // Each boost is centred on now: factor 2 runs from one hour ago to one hour ahead, factor
        // 100 from seven hours ago to seven ahead. All of them are active together.
        save.dicBoostStart[factors[i]] = now - (i + 1) * 3600 * engine::kTicksPerSecond;
        save.dicBoostEnd[factors[i]] = now + (i + 1) * 3600 * engine::kTicksPerSecond;
    }
    for (auto _ : state) {
        // A return is due every frame (the last visit stays an hour back), so the walk runs in full.
        mine.MineLastTimeVisit = now - 3600 * engine::kTicksPerSecond;
        // Step is called directly, without a world tick, so no other component's work enters the
        // time.
        game.boosts->Step();
        benchmark::DoNotOptimize(game.boosts->IncomeMultiplier());
    }
}
BENCHMARK(BM_BoostManagerFrame);

void BM_DailyRewardFirstShow(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // A template is built and filled only at a dialog's first showing, so each pass needs a
        // new game; its construction is kept out of the timing.
        auto game = std::make_unique<Game>();
        state.ResumeTiming();
        DialogBase* dialog = game->dialogs->GetDialogDailyReward();
        dialog->Show();
        game->world->Tick(1.0 / 60.0);
        benchmark::DoNotOptimize(dialog->Visible());
        state.PauseTiming();
        // The old game has to go before the next is made: its destructor clears the global data
        // manager and clock, which would otherwise hit the new game's.
        game.reset();
        state.ResumeTiming();
    }
}
// The count is fixed because paused time does not count towards the library's minimum run time,
// and an automatic count could set up a great many games.
BENCHMARK(BM_DailyRewardFirstShow)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
