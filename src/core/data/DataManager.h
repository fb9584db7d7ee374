#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/Enums.h"
#include "core/data/save/SavegameData.h"
#include "core/data/save/SavegameReading.h"
#include "core/data/save/SettingData.h"
#include "core/data/tables/DesignTables.h"
#include "engine/scene/CallbackList.h"

namespace engine {
class CloudStore;
class PreferenceStore;
}  // namespace engine

namespace deadrock {

// The one owner of the game's data: the design tables with their lookups, the settings and the savegame.
// Every subsystem reads and changes the savegame through it; what changed reaches storage with the next
// SaveGame. Lookups of keys that no table holds give nullptr.
class DataManager {
public:
    // Where the hub keeps its data. Stores are not owned and must outlive the hub.
    struct Services {
        engine::PreferenceStore* preferences = nullptr;  // nullptr: an in-memory store (logged)
        engine::CloudStore* cloud = nullptr;             // nullptr: no cloud copy
        // Folder holding "Data/<table>.csv"; nothing: the packaged resources (engine::Resources).
        std::optional<std::filesystem::path> resourceRoot;
    };

    using Callback = std::function<void()>;

    // The process-wide hub, created on the first call with the services given to Configure.
    static DataManager& Instance();
    static bool HasInstance();
    // The services the next created instance uses (the app calls it before the first Instance()).
    static void Configure(Services services);
    // A hub built with the given services: tables, settings, savegame (repaired and written back).
    static std::unique_ptr<DataManager> Create(Services services);
    // Replaces the process-wide hub (tests); nullptr drops it, so that the next Instance() builds anew.
    static void Install(std::unique_ptr<DataManager> hub);

    ~DataManager();
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    // Makes sure the hub and all its loading exist before the first scene object needs them.
    void Warmup() const;

    // Loading and saving.
    void LoadDesignData();
    void LoadSettings();
    void SaveSettings();
    void LoadGame();
    void RepairGame();
    // Writes the savegame locally and, when the cloud store is up and its copy may be replaced, to the
    // cloud. False when there is no document to write.
    bool SaveGame();
    // When the cloud store came up only after the load: reads its copy once and, when that copy is newer
    // (larger saveGameTime), adopts it in place of the one in memory and runs savegameReplacedListeners.
    // Called by SaveGame before the first cloud write. True when the savegame was replaced.
    bool SyncCloudWhenReady();
    // Returns once the savegame and settings written so far have reached storage (the stores may write
    // in the background). Pause, quit and scene changes call it.
    void WaitForSaves();

    // Data.
    SavegameData savegame;
    SettingData settings;
    // Subscribers pass themselves as the owner (Add(callback, *this)), so that a subscription ends with its
    // component.
    engine::CallbackList<> settingsListeners;  // run in order after every settings save
    // Run after SyncCloudWhenReady adopted the cloud copy: whoever holds references into the savegame
    // (mine models, scenes) rebuilds them.
    engine::CallbackList<> savegameReplacedListeners;

    const DesignTables& Tables() const { return tables_; }

    // Lookups.
    const MineFactorsEntity::Param* FindMineFactors(int32_t number, int32_t prestige) const;
    // Number of mine-factor rows of a mine index (its prestige steps + 1).
    int32_t MineFactorsCount(int32_t number) const;
    const CorridorEntity::Param* FindCorridor(int32_t tier, int32_t level) const;
    // Highest level of a shaft number in the table; 0 when the table lacks the tier.
    int32_t MaxCorridorLevel(int32_t tier) const;
    // Number of shaft numbers in the table.
    int32_t CorridorTierCount() const { return static_cast<int32_t>(corridorByTier_.size()); }
    const ElevatorEntity::Param* FindElevator(int32_t level) const;
    int32_t MaxElevatorLevel() const;
    const WarehouseEntity::Param* FindWarehouse(int32_t level) const;
    int32_t MaxWarehouseLevel() const;
    const ManagerEntity::Param* FindManager(int32_t id) const;
    // Managers offered for an area, in table order (rows with multiValue > 0); empty for an unknown one.
    const std::vector<ManagerEntity::Param>& ManagersByPosition(int32_t positionInArea) const;
    bool HasManagerPosition(int32_t positionInArea) const;
    const ManagerEffectEntity::Param* FindManagerEffect(int32_t id) const;
    const ItemsEntity::Param* FindItem(int32_t id) const;
    // The income-boost item of a factor (truncated to a whole number) and a duration in seconds.
    const ItemsEntity::Param* FindBoostItem(int32_t factor, int64_t durationSeconds) const;
    // Items sold in the gem shop, in table order.
    const std::vector<const ItemsEntity::Param*>& ShopItems() const { return shopItems_; }
    const ItemsEntity::Param* FindShopItem(int32_t id) const;
    // The item of a daily reward number.
    const ItemsEntity::Param* FindDailyRewardItem(int32_t currentReward) const;
    int32_t DailyRewardCount() const { return static_cast<int32_t>(dailyRewardItems_.size()); }
    const SkillEntity::Param* FindSkill(int32_t id) const;
    const CollectiblesData::Parameter* FindCollectible(int32_t id) const;
    const CollectibleProductionFactorsEntity::Param* FindCollectibleFactors(int32_t id, int32_t level) const;
    const CollectiblePartsChestsEntity::Param* FindCollectibleChest(int32_t id) const;
    const CollectiblePartsLootTablesEntity::Param* FindLootTable(int32_t chestId, int32_t rarity) const;
    // The loot rows of a chest kind, in table order; empty for an unknown kind.
    const std::vector<const CollectiblePartsLootTablesEntity::Param*>& LootTablesFor(int32_t chestId) const;
    const ExpeditionEntity::Param* FindExpedition(int32_t rarity) const;

    // Wallets by continent. A continent other than 1 or 2 reads the first continent's value; a setter
    // with a continent outside 0 to 2 writes nothing. Setters write the field only (no save, no event);
    // a non-finite amount is refused.
    double GetCash(Continent continent) const;
    void SetCash(double value, Continent continent);
    double GetFirstAreaCash() const { return savegame.firstAreaCoin; }
    double GetSecondAreaCash() const { return savegame.secondAreaCoin; }
    double GetThirdAreaCash() const { return savegame.thirdAreaCoin; }
    double CurrentCash() const;
    double GetSuperCash() const { return savegame.superDiamond; }
    void SetSuperCash(double value);
    double GetSuperCashNetworth() const { return savegame.superCoinNetworth; }
    void SetSuperCashNetworth(double value);
    double GetNetworth(Continent continent) const;
    void SetNetworth(double value, Continent continent);
    int32_t GetSkillPoints(Continent continent) const;
    void SetSkillPoints(int32_t value, Continent continent);
    int32_t GetSkillPointsBought(Continent continent) const;
    void SetSkillPointsBought(int32_t value, Continent continent);
    int32_t GetSkillPointNetworth(Continent continent) const;
    void SetSkillPointNetworth(int32_t value, Continent continent);
    int32_t MaxSkillPoints(Continent continent) const;

    // The mine at currentMine; nullptr when currentMine is outside the owned mines.
    MineSavegame* CurrentMine();
    const MineSavegame* CurrentMine() const;
    double CurrentMineIdleCash() const;
    double ContinentIdleCash(Continent continent) const;
    double CurrentContinentIdleCash() const;

private:
    explicit DataManager(Services services);

    std::optional<std::string> LoadTableText(std::string_view resourcePath) const;
    void BuildLookups();
    // The most of a damaged text that is kept under its backup key.
    static constexpr size_t kMaxSetAsideBytes = 256 * 1024;

    // Reads a stored savegame; a text that does not read, or reads damaged, is kept under backupKey.
    SavegameReading ReadStored(const std::string& text, const char* backupKey, const char* what);
    void SetAside(const std::string& text, const char* backupKey);
    // The sound local copy (`local` is localText as read): the preferences' own savegame, else (when that one
    // does not read, is damaged, or has no mines while another copy has) the one in the preferences' previous
    // copy. A damaged local copy is set aside and given in `damaged`, for when nothing better is found.
    std::optional<SavegameData> ReadLocal(const std::string& localText, SavegameReading local,
                                          bool otherHasMines, std::optional<SavegameData>& damaged);
    static std::optional<SavegameData> BestDamaged(std::optional<SavegameData> local,
                                                   std::optional<SavegameData> remote);
    void WriteCloud(const std::string& text);

    engine::PreferenceStore* preferences_ = nullptr;
    engine::CloudStore* cloud_ = nullptr;
    std::unique_ptr<engine::PreferenceStore> ownedPreferences_;
    std::optional<std::filesystem::path> resourceRoot_;

    // The cloud copy has been read and compared with the one in memory (or found empty) this run.
    bool cloudChecked_ = false;
    // The cloud copy could not be read: it is never written over this run.
    bool cloudBlocked_ = false;

    DesignTables tables_;
    std::map<int32_t, std::map<int32_t, const MineFactorsEntity::Param*>> mineFactorsByNumber_;
    std::map<int32_t, std::map<int32_t, const CorridorEntity::Param*>> corridorByTier_;
    std::map<int32_t, const ElevatorEntity::Param*> elevatorByLevel_;
    std::map<int32_t, const WarehouseEntity::Param*> warehouseByLevel_;
    std::map<int32_t, ManagerEntity::Param> managerById_;
    std::map<int32_t, std::vector<ManagerEntity::Param>> managersByPosition_;
    std::map<int32_t, const ManagerEffectEntity::Param*> managerEffectById_;
    std::map<int32_t, const ItemsEntity::Param*> itemById_;
    std::map<int32_t, std::map<int64_t, const ItemsEntity::Param*>> boostItems_;
    std::vector<const ItemsEntity::Param*> shopItems_;
    std::map<int32_t, const ItemsEntity::Param*> shopItemById_;
    std::map<int32_t, const ItemsEntity::Param*> dailyRewardItems_;
    std::map<int32_t, const SkillEntity::Param*> skillById_;
    std::map<int32_t, const CollectiblesData::Parameter*> collectibleById_;
    std::map<int32_t, std::map<int32_t, const CollectibleProductionFactorsEntity::Param*>>
        collectibleFactorsById_;
    std::map<int32_t, const CollectiblePartsChestsEntity::Param*> collectibleChestById_;
    std::map<int32_t, std::map<int32_t, const CollectiblePartsLootTablesEntity::Param*>> lootTablesById_;
    std::map<int32_t, std::vector<const CollectiblePartsLootTablesEntity::Param*>> lootTablesInOrder_;
    std::map<int32_t, const ExpeditionEntity::Param*> expeditionByRarity_;
    std::array<int32_t, kContinentCount> maxSkillPoints_{};
};

}  // namespace deadrock
