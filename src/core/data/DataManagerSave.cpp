// The hub's persistence: settings, the savegame's local and cloud copies, and the repair of a loaded game.
#include <algorithm>
#include <cmath>

#include "core/data/DataManager.h"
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
    // A listener may subscribe another: the count is read again before each call.
    for (size_t i = 0; i < settingsListeners.size(); ++i) {
        Callback listener = settingsListeners[i];
        if (listener) {
            listener();
        }
    }
}

// Savegame.

std::optional<SavegameData> DataManager::ReadStored(const std::string& text, const char* backupKey,
                                                    const char* what) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::optional<SavegameData> read = SavegameData::FromJsonText(text);
    if (!read) {
        engine::LogError("the {} savegame could not be read; its text is kept under \"{}\"", what, backupKey);
        preferences_->SetString(backupKey, text);
    }
    return read;
}

void DataManager::WriteCloud(const std::string& text) {
    if (cloud_ == nullptr || cloudBlocked_) {
        return;
    }
    if (!cloud_->Set(Key::SaveGameIdleCloud, text)) {
        engine::LogWarning("the cloud copy of the savegame was not written");
    }
}

void DataManager::LoadGame() {
    cloudChecked_ = false;
    cloudBlocked_ = false;
    std::optional<SavegameData> chosen;

    if (cloud_ != nullptr && cloud_->IsInitialised()) {
        cloudChecked_ = true;
        std::string cloudText = cloud_->Get(Key::SaveGameIdleCloud).value_or("");
        if (!preferences_->HasKey(Key::SaveGameData)) {
            preferences_->SetString(Key::SaveGameData, "");
        }
        std::string localText = preferences_->GetString(Key::SaveGameData);

        std::optional<SavegameData> local = ReadStored(localText, Key::SaveGameDataCorrupt, "local");
        std::optional<SavegameData> remote = ReadStored(cloudText, Key::SaveGameIdleCloudCorrupt, "cloud");
        // An unreadable cloud copy may still be the player's best progress: it is never written over.
        cloudBlocked_ = !cloudText.empty() && !remote;

        if (local && remote) {
            if (local->saveGameTime > remote->saveGameTime) {
                WriteCloud(localText);
                chosen = std::move(local);
            } else {
                chosen = std::move(remote);
            }
        } else if (local) {
            if (cloudText.empty()) {
                WriteCloud(localText);
            }
            chosen = std::move(local);
        } else if (remote) {
            chosen = std::move(remote);
        }
    } else if (preferences_->HasKey(Key::SaveGameData)) {
        std::string localText = preferences_->GetString(Key::SaveGameData);
        LogDocument("local savegame", localText);
        chosen = ReadStored(localText, Key::SaveGameDataCorrupt, "local");
    }

    if (!chosen) {
        engine::LogInfo("starting a new game");
    }
    savegame = chosen ? std::move(*chosen) : SavegameData{};
    RepairGame();
    LogDocument("stored savegame", preferences_->GetString(Key::SaveGameData));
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
    std::optional<SavegameData> remote = ReadStored(cloudText, Key::SaveGameIdleCloudCorrupt, "cloud");
    if (!remote) {
        cloudBlocked_ = true;
        return false;
    }
    // A tie keeps the game in memory: it holds this session's play on top of the same progress.
    if (!(remote->saveGameTime > savegame.saveGameTime)) {
        return false;
    }
    engine::LogInfo("the cloud savegame ({}) is newer than the one in play ({}); adopting it",
                    remote->saveGameTime, savegame.saveGameTime);
    savegame = std::move(*remote);
    RepairGame();
    for (size_t i = 0; i < savegameReplacedListeners.size(); ++i) {
        Callback listener = savegameReplacedListeners[i];
        if (listener) {
            listener();
        }
    }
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
