// The savegame load: a document as the local copy, the cloud copy or both beside a sound copy, through the
// data hub's real load, repair and save. Whatever is read, the game written back must read back sound.
#include <cstdlib>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "core/data/DataManager.h"
#include "core/data/save/SavegameReading.h"
#include "core/data/save/StaticStringPair.h"
#include "engine/device/FakeCloudStore.h"
#include "engine/io/PreferenceStore.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using deadrock::StaticStringPair;
    if (size == 0) {
        return 0;
    }
    const int setup = data[0] % 3;  // 0: local only, 1: cloud only, 2: local beside a sound cloud copy
    const std::string text(fuzzing::AsText(data + 1, size - 1));

    engine::MemoryPreferenceStore preferences;
    engine::FakeCloudStore cloud;
    if (setup != 1) {
        preferences.SetString(StaticStringPair::SaveGameData, text);
    }
    if (setup == 1) {
        cloud.Put(StaticStringPair::SaveGameIdleCloud, text);
    } else if (setup == 2) {
        deadrock::SavegameData sound;
        sound.saveGameTime = 1;
        sound.mines.emplace_back();
        cloud.Put(StaticStringPair::SaveGameIdleCloud, sound.ToJsonText());
    }
    cloud.Initialise();

    deadrock::DataManager::Services services;
    services.preferences = &preferences;
    services.cloud = &cloud;
    services.resourceRoot = DEADROCK_FUZZ_TABLES;
    std::unique_ptr<deadrock::DataManager> hub = deadrock::DataManager::Create(services);
    hub->SaveGame();

    const std::string written = preferences.GetString(StaticStringPair::SaveGameData);
    const deadrock::SavegameReading reread = deadrock::SavegameData::Read(written);
    if (!reread.Clean() || reread.data->mines.empty() ||
        reread.data->mines.size() > static_cast<size_t>(deadrock::SavegameData::kMaxMines) ||
        reread.data->ToJsonText() != written) {
        std::abort();
    }
    return 0;
}
