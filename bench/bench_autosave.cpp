// The autosave of a late-game savegame: what the main loop pays for it, and the file write behind it.
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "BenchSaves.h"
#include "core/data/DataManager.h"
#include "engine/device/FolderCloudStore.h"
#include "engine/io/FileIo.h"
#include "engine/io/Log.h"
#include "engine/io/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using deadrock::DataManager;
using deadrock::SavegameData;

using benchsaves::LateGameSave;
using benchsaves::QuietLog;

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
