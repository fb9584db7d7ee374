#pragma once

namespace deadrock {

// Keys under which the savegame and the settings are stored.
struct StaticStringPair {
    // Preferences store: the local copy of the savegame and the settings.
    static constexpr const char* SaveGameData = "SaveGameData";
    static constexpr const char* SettingData = "SettingData";
    // Cloud store: the cloud copy of the savegame.
    static constexpr const char* SaveGameIdleCloud = "SaveGameIdleCloud";
    // Preferences store: the last text under each key that could not be read, kept so that a damaged
    // document is never lost by the next save.
    static constexpr const char* SaveGameDataCorrupt = "SaveGameData.corrupt";
    static constexpr const char* SaveGameIdleCloudCorrupt = "SaveGameIdleCloud.corrupt";
    static constexpr const char* SettingDataCorrupt = "SettingData.corrupt";
};

}  // namespace deadrock
