// Start-up table loading and the autosave of a late-game savegame.
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "BenchSaves.h"
#include "core/data/DataManager.h"
#include "engine/io/FileIo.h"
#include "engine/io/Log.h"
#include "engine/io/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using deadrock::DataManager;
using deadrock::SavegameData;

// Silences the log for the measured runs (the hub logs on every start).
using benchsaves::LateGameSave;
using benchsaves::QuietLog;

// Times reloading the tables into one existing hub; creating the hub stays outside the loop.
void BM_LoadDesignTables(benchmark::State& state) {
    const fs::path root = DEADROCK_RESOURCE_DIR;
    if (!fs::exists(root / "Data" / "Corridor.csv")) {
        state.SkipWithError("no packaged design tables under the resource folder");
        return;
    }
    // Declared before the hub, as are the preferences it is given a pointer to, so both are still
    // there when the hub is destroyed at the end of the function.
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

// One iteration is the conversion to text plus the atomic file write. Subtracting
// BM_SerialiseLateGame, which has no file, leaves roughly the cost of the write.
void BM_SaveLateGame(benchmark::State& state) {
    const SavegameData save = LateGameSave();
    // The process id in the name keeps two benchmark processes running at the same time from
    // writing the same file.
    const fs::path file =
        fs::temp_directory_path() / ("deadrock_bench_save_" + std::to_string(::getpid()) + ".json");
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = save.ToJsonText();
        bytes = text.size();
        if (!engine::WriteFileAtomic(file, text)) {
            // SkipWithError only marks the run as failed and does not leave the loop, hence the
            // break.
            state.SkipWithError("the savegame could not be written");
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    // Also reached after a failed write; removing a file that does not exist is no error for this
    // call.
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

// The text is made once before the loop, so only the parsing and the building of the savegame are
// timed.
void BM_ReadLateGame(benchmark::State& state) {
    const std::string text = LateGameSave().ToJsonText();
    for (auto _ : state) {
        benchmark::DoNotOptimize(SavegameData::FromJsonText(text));
    }
}
BENCHMARK(BM_ReadLateGame)->Unit(benchmark::kMicrosecond);

}  // namespace
