// The autosave of a late-game savegame: what the main loop pays for it, and the file write behind it.
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "core/data/DataManager.h"
#include "engine/device/FolderCloudStore.h"
#include "engine/io/FileIo.h"
#include "engine/io/Log.h"
#include "engine/io/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using deadrock::DataManager;
using deadrock::ManagerSavegame;
using deadrock::MineSavegame;
using deadrock::SavegameData;

struct QuietLog {
    QuietLog() {
        previous = engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    }
    ~QuietLog() { engine::SetLogSink(previous); }
    engine::LogSink previous;
};

// Fifteen mines of thirty shafts with their managers, the whole skill tree and every card.
SavegameData LateGameSave() {
    SavegameData s;
    s.saveGameTime = 512.0001;
    s.currentMine = s.mineUnlocked = 14;
    s.continentUnlocked = 2;
    s.firstAreaCoin = 1.234e300;
    s.secondAreaCoin = 5.678e200;
    s.thirdAreaCoin = 9.1011e150;
    s.superDiamond = 98765;
    for (int32_t m = 0; m < SavegameData::kMaxMines; ++m) {
        MineSavegame mine;
        mine.ContinentIndex = m / 5;
        mine.MineIndex = m % 5;
        mine.IdleCash = 1.5e40 * (m + 1);
        mine.MineLastTimeVisit = 638400000000000000 + m;
        mine.ElevatorLevel = 2400;
        mine.GroundLevel = 2400;
        for (int32_t shaft = 1; shaft <= 30; ++shaft) {
            mine.CorridorLevel.push_back(800);
            mine.CorridorManagerDictionary[shaft - 1] =
                ManagerSavegame{shaft % 10, "Shaft Manager #" + std::to_string(shaft), shaft - 1, 0};
            mine.SetCorridorManager(shaft, shaft - 1);
        }
        for (int32_t order = 0; order < 5; ++order) {
            mine.ElevatorManagerDictionary[order] = ManagerSavegame{20 + order, "Elevator Manager", order, 0};
            mine.GroundManagerDictionary[order] = ManagerSavegame{40 + order, "Warehouse Manager", order, 0};
        }
        mine.ElevatorCurrentManager = mine.GroundCurrentManager = 0;
        s.mines.push_back(std::move(mine));
    }
    for (int32_t skill = 0; skill < 90; ++skill) {
        s.dicSkill[skill] = 5;
    }
    for (int32_t card = 0; card < 30; ++card) {
        s.dicCollect[card] = {card, 5, 10};
    }
    for (int32_t item = 0; item < 40; ++item) {
        s.dicInvent[item] = 3;
    }
    for (int32_t kind = 0; kind < 25; ++kind) {
        s.Achievement[kind] = 1000;
    }
    return s;
}

// A save folder of its own, removed afterwards.
struct ScratchFolder {
    ScratchFolder()
        : path(fs::temp_directory_path() / ("deadrock_bench_autosave_" + std::to_string(::getpid()))) {
        fs::remove_all(path);
    }
    ~ScratchFolder() { fs::remove_all(path); }
    fs::path path;
};

// What the game's main loop spends on one autosave: DataManager::SaveGame over file stores that write in
// the background, as the game has them (argument 1), or at once (argument 0, the whole write in the frame).
void BM_AutosaveMainLoop(benchmark::State& state) {
    const bool background = state.range(0) != 0;
    const fs::path root = DEADROCK_RESOURCE_DIR;
    if (!fs::exists(root / "Data" / "Corridor.csv")) {
        state.SkipWithError("no packaged design tables under the resource folder");
        return;
    }
    QuietLog quiet;
    ScratchFolder folder;
    auto preferences = std::make_unique<engine::FilePreferenceStore>(
        folder.path, background ? engine::FilePreferenceStore::Writes::Background
                                : engine::FilePreferenceStore::Writes::Immediate);
    auto cloud = std::make_unique<engine::FolderCloudStore>(
        folder.path / "cloud", background ? engine::FolderCloudStore::Writes::Background
                                          : engine::FolderCloudStore::Writes::Immediate);
    cloud->Initialise();
    DataManager::Services services;
    services.preferences = preferences.get();
    services.cloud = cloud.get();
    services.resourceRoot = root;
    std::unique_ptr<DataManager> hub = DataManager::Create(services);
    hub->savegame = LateGameSave();
    hub->SaveGame();
    for (auto _ : state) {
        hub->savegame.firstAreaCoin += 1;
        hub->SaveGame();
    }
    state.counters["bytes"] = static_cast<double>(preferences->GetString("SaveGameData").size());
    hub->WaitForSaves();
    hub.reset();
    cloud.reset();
    preferences.reset();
}
BENCHMARK(BM_AutosaveMainLoop)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The snapshot alone: the savegame's text, written directly and through the document tree.
void BM_AutosaveSnapshot(benchmark::State& state) {
    const SavegameData save = LateGameSave();
    const bool direct = state.range(0) != 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(direct ? save.ToJsonText() : save.ToJson().dump());
    }
}
BENCHMARK(BM_AutosaveSnapshot)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The write behind an autosave, as the worker does it: the preferences file with its backup, and the cloud
// copy, each atomic with its fsync.
void BM_AutosaveFileWrite(benchmark::State& state) {
    ScratchFolder folder;
    const std::string text = LateGameSave().ToJsonText();
    engine::FilePreferenceStore preferences(folder.path);
    preferences.SetString("SaveGameData", text);
    const fs::path cloudFile = folder.path / "cloud" / "SaveGameIdleCloud";
    for (auto _ : state) {
        if (!preferences.Save() || !engine::WriteFileAtomic(cloudFile, text)) {
            state.SkipWithError("the savegame could not be written");
            break;
        }
    }
}
BENCHMARK(BM_AutosaveFileWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
