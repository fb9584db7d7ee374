// The hub's persistence: settings, the savegame's local and cloud copies, and the repair of a loaded game.
#include <algorithm>
#include <cmath>

#include "core/data/DataManager.h"
#include "core/data/save/SavegameReading.h"
#include "core/data/save/StaticStringPair.h"
#include "engine/device/CloudStore.h"
#include "engine/io/Log.h"
#include "engine/io/PreferenceStore.h"

namespace deadrock {

namespace {

using Key = StaticStringPair;

// Whole documents go to the log in debug builds only: they are large and hold the player's progress.
void LogDocument([[maybe_unused]] std::string_view what, [[maybe_unused]] const std::string& text) {
#ifndef NDEBUG
    engine::LogDebug("{}: {}", what, text);
#endif
}

// Wallet amounts: a negative or non-finite value becomes 0.
bool RepairAmount(double& value, std::string_view name) {
    if (std::isfinite(value) && value >= 0) {
        return false;
    }
    engine::LogWarning("savegame repair: {} was {}; set to 0", name, value);
    value = 0;
    return true;
}

void Clamp(int32_t& value, int32_t low, int32_t high, std::string_view name) {
    int32_t clamped = std::clamp(value, low, high);
    if (clamped != value) {
        engine::LogWarning("savegame repair: {} was {}; set to {}", name, value, clamped);
        value = clamped;
    }
}

}  // namespace

// Settings.

void DataManager::LoadSettings() {
    SettingData loaded;
    if (preferences_->HasKey(Key::SettingData)) {
        std::string text = preferences_->GetString(Key::SettingData);
        if (std::optional<SettingData> read = SettingData::FromJsonText(text)) {
            loaded = std::move(*read);
        } else {
            engine::LogWarning("settings could not be read; defaults used, the text is kept under \"{}\"",
                               Key::SettingDataCorrupt);
            preferences_->SetString(Key::SettingDataCorrupt, text);
        }
    }
    settings = std::move(loaded);
    settings.OnValueChanged = [this] { SaveSettings(); };
    SaveSettings();
}

void DataManager::SaveSettings() {
    preferences_->SetString(Key::SettingData, settings.ToJsonText());
    // A listener may subscribe another: the list reads its count again before each call.
    settingsListeners.Invoke();
}

// Savegame.

SavegameReading DataManager::ReadStored(const std::string& text, const char* backupKey, const char* what) {
    SavegameReading reading = SavegameData::Read(text);
    if (!text.empty() && !reading.data) {
        engine::LogError("the {} savegame could not be read", what);
        SetAside(text, backupKey);
    } else if (reading.unusableMembers > 0) {
        engine::LogError("the {} savegame is damaged ({} members of the wrong type)", what,
                         reading.unusableMembers);
        SetAside(text, backupKey);
    }
    return reading;
}

void DataManager::SetAside(const std::string& text, const char* backupKey) {
    // The text is kept for inspection and recovery; an oversized one only in part, so that it cannot make
    // the preferences themselves too large to read.
    if (text.size() > kMaxSetAsideBytes) {
        engine::LogWarning("only the first {} of its {} bytes are kept under \"{}\"", kMaxSetAsideBytes,
                           text.size(), backupKey);
        preferences_->SetString(backupKey, text.substr(0, kMaxSetAsideBytes));
    } else {
        engine::LogWarning("its text is kept under \"{}\"", backupKey);
        preferences_->SetString(backupKey, text);
    }
}

void DataManager::WriteCloud(const std::string& text) {
    if (cloud_ == nullptr || cloudBlocked_) {
        return;
    }
    if (!cloud_->Set(Key::SaveGameIdleCloud, text)) {
        engine::LogWarning("the cloud copy of the savegame was not written");
    }
}

void DataManager::WaitForSaves() {
    preferences_->WaitForWrites();
    if (cloud_ != nullptr) {
        cloud_->WaitForWrites();
    }
}

std::optional<SavegameData> DataManager::ReadLocal(const std::string& localText, SavegameReading local,
                                                   bool otherHasMines, std::optional<SavegameData>& damaged) {
    if (localText.empty()) {
        return std::nullopt;
    }
    if (local.Clean() && !local.noMines) {
        return std::move(local.data);
    }
    SavegameReading backup;
    if (std::optional<std::string> backupText = preferences_->GetBackupString(Key::SaveGameData)) {
        backup = SavegameData::Read(*backupText);
    }
    // A copy without mines is damaged when another copy has them.
    const bool backupHasMines = backup.data && !backup.noMines;
    if (local.Clean() && !otherHasMines && !backupHasMines) {
        return std::move(local.data);
    }
    // The damaged copy is logged and set aside; it is played only when nothing better is found.
    if (!local.data) {
        engine::LogError("the local savegame could not be read");
    } else {
        engine::LogError("the local savegame is damaged ({} members of the wrong type{})",
                         local.unusableMembers, local.noMines ? ", no mines" : "");
    }
    SetAside(localText, Key::SaveGameDataCorrupt);
    damaged = std::move(local.data);
    if (backup.Clean() && !(backup.noMines && otherHasMines)) {
        engine::LogWarning("the local savegame is taken from the previous copy of the preferences");
        return std::move(backup.data);
    }
    return std::nullopt;
}

void DataManager::LoadGame() {
    cloudChecked_ = false;
    cloudBlocked_ = false;
    // Until the chosen copy is written, no write may replace the preferences' previous copy: the current
    // file may hold a damaged savegame, and the previous copy a sound one.
    preferences_->HoldBackup(true);
    std::optional<SavegameData> chosen;

    if (cloud_ != nullptr && cloud_->IsInitialised()) {
        cloudChecked_ = true;
        std::string cloudText = cloud_->Get(Key::SaveGameIdleCloud).value_or("");
        if (!preferences_->HasKey(Key::SaveGameData)) {
            preferences_->SetString(Key::SaveGameData, "");
        }
        const std::string localText = preferences_->GetString(Key::SaveGameData);
        SavegameReading local = SavegameData::Read(localText);

        SavegameReading remote = SavegameData::Read(cloudText);
        // A copy without mines is damaged when the other copy has them.
        const bool localHasMines = local.data && !local.noMines;
        const bool remoteHasMines = remote.data && !remote.noMines;
        std::optional<SavegameData> localDamaged;
        std::optional<SavegameData> localSound =
            ReadLocal(localText, std::move(local), remoteHasMines, localDamaged);
        const bool remoteSound = remote.Clean() && !(remote.noMines && localHasMines);
        if (!cloudText.empty() && !remoteSound) {
            if (!remote.data) {
                engine::LogError("the cloud savegame could not be read");
            } else {
                engine::LogError("the cloud savegame is damaged ({} members of the wrong type{})",
                                 remote.unusableMembers, remote.noMines && localHasMines ? ", no mines" : "");
            }
            SetAside(cloudText, Key::SaveGameIdleCloudCorrupt);
        }
        // An unreadable cloud copy may still be the player's best progress: it is never written over. A
        // damaged one is kept under its backup key and replaced by the copy in play.
        cloudBlocked_ = !cloudText.empty() && !remote.data;

        std::optional<SavegameData> remoteCopy = remoteSound ? std::move(remote.data) : std::nullopt;

        if (localSound && remoteCopy) {
            if (localSound->saveGameTime > remoteCopy->saveGameTime) {
                chosen = std::move(localSound);
            } else {
                chosen = std::move(remoteCopy);
            }
        } else if (localSound) {
            chosen = std::move(localSound);
        } else if (remoteCopy) {
            chosen = std::move(remoteCopy);
        } else {
            // Only damaged copies: the better of them keeps more than a new game would.
            chosen = BestDamaged(std::move(localDamaged), std::move(remote.data));
        }
    } else if (preferences_->HasKey(Key::SaveGameData)) {
        const std::string localText = preferences_->GetString(Key::SaveGameData);
        LogDocument("local savegame", localText);
        std::optional<SavegameData> localDamaged;
        chosen = ReadLocal(localText, SavegameData::Read(localText), /*otherHasMines=*/false, localDamaged);
        if (!chosen) {
            chosen = std::move(localDamaged);
        }
    }

    if (!chosen) {
        engine::LogInfo("starting a new game");
    }
    savegame = chosen ? std::move(*chosen) : SavegameData{};
    RepairGame();  // writes the chosen copy to both stores
    // The file now holds a sound savegame; from the next save on it may become the previous copy.
    preferences_->HoldBackup(false);
    LogDocument("stored savegame", preferences_->GetString(Key::SaveGameData));
}

std::optional<SavegameData> DataManager::BestDamaged(std::optional<SavegameData> local,
                                                     std::optional<SavegameData> remote) {
    if (local && remote) {
        return local->saveGameTime > remote->saveGameTime ? std::move(local) : std::move(remote);
    }
    return local ? std::move(local) : std::move(remote);
}

bool DataManager::SyncCloudWhenReady() {
    if (cloudChecked_ || cloud_ == nullptr || !cloud_->IsInitialised()) {
        return false;
    }
    cloudChecked_ = true;
    std::string cloudText = cloud_->Get(Key::SaveGameIdleCloud).value_or("");
    if (cloudText.empty()) {
        return false;
    }
    SavegameReading remote = ReadStored(cloudText, Key::SaveGameIdleCloudCorrupt, "cloud");
    if (!remote.data) {
        cloudBlocked_ = true;
        return false;
    }
    // A damaged copy never replaces the game in play, whatever its counter says.
    if (!remote.Clean() || (remote.noMines && !savegame.mines.empty())) {
        if (remote.Clean()) {
            engine::LogError("the cloud savegame has no mines; it is kept under \"{}\"",
                             Key::SaveGameIdleCloudCorrupt);
            SetAside(cloudText, Key::SaveGameIdleCloudCorrupt);
        }
        return false;
    }
    // A tie keeps the game in memory: it holds this session's play on top of the same progress.
    if (!(remote.data->saveGameTime > savegame.saveGameTime)) {
        return false;
    }
    engine::LogInfo("the cloud savegame ({}) is newer than the one in play ({}); adopting it",
                    remote.data->saveGameTime, savegame.saveGameTime);
    savegame = std::move(*remote.data);
    RepairGame();
    savegameReplacedListeners.Invoke();
    return true;
}

bool DataManager::SaveGame() {
    if (SyncCloudWhenReady()) {
        return true;  // the adopted copy was repaired and written already
    }
    savegame.saveGameTime += SavegameData::kSaveTimeStep;
    std::string text = savegame.ToJsonText();
    preferences_->SetString(Key::SaveGameData, text);
    LogDocument("saved", text);
    if (cloud_ != nullptr && cloud_->IsInitialised()) {
        WriteCloud(text);
    }
    return true;
}

void DataManager::RepairGame() {
    SavegameData& s = savegame;

    // Owned mines: at least the first, at most three continents of five, each at its global index.
    if (s.mines.empty()) {
        s.mines.push_back(MineSavegame{});
    }
    if (s.mines.size() > static_cast<size_t>(SavegameData::kMaxMines)) {
        engine::LogWarning("savegame repair: {} mines; only the first {} are kept", s.mines.size(),
                           SavegameData::kMaxMines);
        s.mines.resize(static_cast<size_t>(SavegameData::kMaxMines));
    }
    const int32_t mineCount = static_cast<int32_t>(s.mines.size());
    for (int32_t i = 0; i < mineCount; ++i) {
        MineSavegame& mine = s.mines[static_cast<size_t>(i)];
        if (mine.ContinentIndex != i / 5 || mine.MineIndex != i % 5) {
            engine::LogWarning("savegame repair: mine {} claimed continent {} mine {}", i,
                               mine.ContinentIndex, mine.MineIndex);
            mine.ContinentIndex = i / 5;
            mine.MineIndex = i % 5;
        }
        RepairAmount(mine.IdleCash, "IdleCash");
        RepairAmount(mine.IdleBonusCashGain, "IdleBonusCashGain");
        RepairAmount(mine.PendingIdleCash, "PendingIdleCash");
        if (mine.PrestigeCount < 0) {
            mine.PrestigeCount = 0;
        }
        // Levels index the design tables: never below 0, never beyond the table's last level.
        int32_t maxElevator = MaxElevatorLevel();
        Clamp(mine.ElevatorLevel, 0, maxElevator > 0 ? maxElevator : std::max(mine.ElevatorLevel, 0),
              "ElevatorLevel");
        int32_t maxWarehouse = MaxWarehouseLevel();
        Clamp(mine.GroundLevel, 0, maxWarehouse > 0 ? maxWarehouse : std::max(mine.GroundLevel, 0),
              "GroundLevel");
        for (size_t shaft = 0; shaft < mine.CorridorLevel.size(); ++shaft) {
            int32_t& level = mine.CorridorLevel[shaft];
            int32_t maxLevel = MaxCorridorLevel(static_cast<int32_t>(shaft) + 1);
            Clamp(level, 0, maxLevel > 0 ? maxLevel : std::max(level, 0), "CorridorLevel");
        }
        // Seats that name a manager the mine no longer has are emptied.
        if (mine.ElevatorCurrentManager != -1 && mine.ElevatorManagerSavegame() == nullptr) {
            engine::LogWarning("savegame repair: mine {} seats a missing elevator manager", i);
            mine.ElevatorCurrentManager = -1;
        }
        if (mine.GroundCurrentManager != -1 && mine.GroundManagerSavegame() == nullptr) {
            engine::LogWarning("savegame repair: mine {} seats a missing warehouse manager", i);
            mine.GroundCurrentManager = -1;
        }
        std::erase_if(mine.CorridorCurrentManager, [&mine](const auto& seat) {
            return mine.CorridorManagerDictionary.count(seat.second) == 0;
        });
    }
    Clamp(s.currentMine, 0, mineCount - 1, "currentMine");
    Clamp(s.mineUnlocked, 0, mineCount - 1, "mineUnlocked");
    Clamp(s.continentUnlocked, 0, kContinentCount - 1, "continentUnlocked");
    if (s.currentShaft < 0) {
        s.currentShaft = 0;
    }

    // Wallets.
    RepairAmount(s.firstAreaCoin, "firstAreaCoin");
    RepairAmount(s.secondAreaCoin, "secondAreaCoin");
    RepairAmount(s.thirdAreaCoin, "thirdAreaCoin");
    RepairAmount(s.superDiamond, "superDiamond");
    RepairAmount(s.coinNetworth, "coinNetworth");
    RepairAmount(s.texasCoinNetworth, "texasCoinNetworth");
    RepairAmount(s.ChineseCoinNetworth, "ChineseCoinNetworth");
    RepairAmount(s.superCoinNetworth, "superCoinNetworth");

    // Collectibles: exactly one entry per card of the table. Cards already held keep their level (within
    // the card's range) and parts; new ones start owned when they are the first card of an area.
    const auto& cards = tables_.collectiblesData.Parameters;
    if (!cards.empty()) {
        std::map<int32_t, CollectibleSavegame> collect;
        for (const CollectiblesData::Parameter& card : cards) {
            auto held = s.dicCollect.find(card.id);
            CollectibleSavegame entry;
            if (held != s.dicCollect.end()) {
                entry = held->second;
                entry.Level = std::clamp(entry.Level, 0, std::max(card.levemMax, 0));
                entry.Parts = std::max(entry.Parts, 0);
            } else {
                entry.Level = card.id % 10 == 0 ? 1 : 0;
                entry.Parts = 0;
            }
            entry.CollectibleId = card.id;
            collect[card.id] = entry;
        }
        if (collect.size() != s.dicCollect.size()) {
            engine::LogInfo("savegame repair: collectibles {} -> {}", s.dicCollect.size(), collect.size());
        }
        s.dicCollect = std::move(collect);
    }
    // Equipped cards must be cards of the table (-1 is "none").
    auto repairCard = [this](int32_t& card, int32_t fallback, std::string_view name) {
        if (card != -1 && !tables_.collectiblesData.Parameters.empty() && FindCollectible(card) == nullptr) {
            engine::LogWarning("savegame repair: {} {} is no card; set to {}", name, card, fallback);
            card = fallback;
        }
    };
    repairCard(s.currentCorridorCard, 0, "currentCorridorCard");
    repairCard(s.currentWarehouseCard, 10, "currentWarehouseCard");
    repairCard(s.currentElevatorCard, 20, "currentElevatorCard");

    // Research levels index their skill's value list: 1 .. min(levelMax, values); a level of 0 or less is
    // a skill not learnt. Skills the table does not know are kept as they are (their lookups give none).
    for (auto it = s.dicSkill.begin(); it != s.dicSkill.end();) {
        const SkillEntity::Param* skill = FindSkill(it->first);
        int32_t& level = it->second;
        if (skill != nullptr) {
            int32_t top = std::min(skill->levelMax, static_cast<int32_t>(skill->paramPosX.size()));
            Clamp(level, std::min(level, 0), std::max(top, 0), "dicSkill level");
        }
        if (level <= 0) {
            it = s.dicSkill.erase(it);
        } else {
            ++it;
        }
    }

    // The next daily reward must be one the table has.
    if (!dailyRewardItems_.empty() && FindDailyRewardItem(s.numberDailyReward) == nullptr) {
        int32_t first = dailyRewardItems_.begin()->first;
        engine::LogWarning("savegame repair: numberDailyReward {} is no reward; set to {}",
                           s.numberDailyReward, first);
        s.numberDailyReward = first;
    }

    SaveGame();
}

}  // namespace deadrock
