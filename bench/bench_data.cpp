// Start-up table loading and the autosave of a late-game savegame.
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "core/data/DataManager.h"
#include "engine/io/FileIo.h"
#include "engine/io/Log.h"
#include "engine/io/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using deadrock::DataManager;
using deadrock::ManagerSavegame;
using deadrock::MineSavegame;
using deadrock::SavegameData;

// Silences the log for the measured runs (the hub logs on every start).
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

void BM_LoadDesignTables(benchmark::State& state) {
    const fs::path root = DEADROCK_RESOURCE_DIR;
    if (!fs::exists(root / "Data" / "Corridor.csv")) {
        state.SkipWithError("no packaged design tables under the resource folder");
        return;
    }
    QuietLog quiet;
    engine::MemoryPreferenceStore preferences;
    DataManager::Services services;
    services.preferences = &preferences;
    services.resourceRoot = root;
    std::unique_ptr<DataManager> hub = DataManager::Create(services);
    size_t rows = 0;
    for (auto _ : state) {
        hub->LoadDesignData();
        rows = hub->Tables().corridorEntity.Params.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["corridorRows"] = static_cast<double>(rows);
}
BENCHMARK(BM_LoadDesignTables)->Unit(benchmark::kMillisecond);

void BM_SaveLateGame(benchmark::State& state) {
    const SavegameData save = LateGameSave();
    const fs::path file =
        fs::temp_directory_path() / ("deadrock_bench_save_" + std::to_string(::getpid()) + ".json");
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = save.ToJsonText();
        bytes = text.size();
        if (!engine::WriteFileAtomic(file, text)) {
            state.SkipWithError("the savegame could not be written");
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    fs::remove(file);
}
BENCHMARK(BM_SaveLateGame)->Unit(benchmark::kMillisecond);

void BM_SerialiseLateGame(benchmark::State& state) {
    const SavegameData save = LateGameSave();
    for (auto _ : state) {
        benchmark::DoNotOptimize(save.ToJsonText());
    }
}
BENCHMARK(BM_SerialiseLateGame)->Unit(benchmark::kMicrosecond);

void BM_ReadLateGame(benchmark::State& state) {
    const std::string text = LateGameSave().ToJsonText();
    for (auto _ : state) {
        benchmark::DoNotOptimize(SavegameData::FromJsonText(text));
    }
}
BENCHMARK(BM_ReadLateGame)->Unit(benchmark::kMicrosecond);

}  // namespace
