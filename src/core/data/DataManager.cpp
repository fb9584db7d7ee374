/*
 * Holds the game's central data hub: it loads the design tables, the settings and the savegame
 * once, then answers lookups into the tables and reads and writes wallet values in the savegame.
 * Construction does all the loading, in a fixed order, and Instance() triggers it on first use
 * unless a hub was installed before. BuildLookups turns the table rows into maps, most of which
 * hold pointers into tables_, so the tables must stay unchanged until the maps are rebuilt.
 * Missing keys give nullptr, 0 or an empty list. The wallet setters refuse unknown continents,
 * while the getters fall back to the first one.
 */
#include "core/data/DataManager.h"

#include <cmath>
#include <limits>

#include "core/data/tables/DesignTableLoader.h"
#include "engine/device/CloudStore.h"
#include "engine/io/FileIo.h"
#include "engine/io/Log.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Resources.h"

namespace deadrock {

namespace {

// A function-local static is created on first call, so the slot is ready even when another
// static's initialiser asks for the hub.
std::unique_ptr<DataManager>& InstanceSlot() {
    static std::unique_ptr<DataManager> instance;
    return instance;
}

// Kept apart from the hub because the services must be known before the hub exists.
DataManager::Services& ConfiguredServices() {
    static DataManager::Services services;
    return services;
}

// Works for maps whose values are pointers, since a missing key is reported as nullptr. It uses
// find and not operator[], so a lookup leaves the map as it was.
template <class Map, class Key>
auto FindValue(const Map& map, const Key& key) -> typename Map::mapped_type {
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}

// Two steps, either of which may miss: an unknown first key and an unknown second key both give
// nullptr, and the caller can't tell them apart.
template <class Outer>
auto FindNested(const Outer& outer, int32_t first, int32_t second) ->
    typename Outer::mapped_type::mapped_type {
    auto it = outer.find(first);
    return it == outer.end() ? nullptr : FindValue(it->second, second);
}

// Files a row under a unique key; a repeated key is a fault of the packaged data: logged, first row kept.
template <class Map, class Key, class Value>
void AddUnique(Map& map, const Key& key, Value value, std::string_view table) {
    // emplace leaves an existing entry untouched and reports false, which is what keeps the first
    // row.
    if (!map.emplace(key, value).second) {
        engine::LogError("design table {}: key {} appears twice; the first row is used", table, key);
    }
}

// Needs a map sorted by key, as the last entry is taken for the highest. Levels 1, 2 and 5 give 5,
// not the count 3; an empty map gives 0.
template <class Map>
int32_t LastKey(const Map& map) {
    return map.empty() ? 0 : map.rbegin()->first;
}

// Continent accessors: values other than 1 or 2 read the first continent.
template <class T>
T& Pick(Continent continent, T& first, T& second, T& third) {
    switch (continent) {
        case Continent::Sand:
            return second;
        case Continent::Sakura:
            return third;
        default:
            return first;
    }
}

}  // namespace

// The services are copied, so the configured set stays available for a later build. The slot is
// filled only once the constructor has returned; code that runs during construction must therefore
// not call Instance(), or it would start building a second hub.
DataManager& DataManager::Instance() {
    std::unique_ptr<DataManager>& slot = InstanceSlot();
    if (!slot) {
        slot = Create(ConfiguredServices());
    }
    return *slot;
}

// Lets a caller ask without setting off the loading that Instance() would do.
bool DataManager::HasInstance() {
    return InstanceSlot() != nullptr;
}

// Takes effect at the next build through Instance(); a hub that already exists keeps the services
// it was made with.
void DataManager::Configure(Services services) {
    ConfiguredServices() = std::move(services);
}

std::unique_ptr<DataManager> DataManager::Create(Services services) {
    return std::unique_ptr<DataManager>(new DataManager(std::move(services)));
}

// Destroys the previous hub, so references from Instance() and row pointers from its lookups end
// here. Installing nullptr empties the slot, and the next Instance() builds a new hub from the
// configured services.
void DataManager::Install(std::unique_ptr<DataManager> hub) {
    InstanceSlot() = std::move(hub);
}

DataManager::DataManager(Services services)
    : preferences_(services.preferences),
      cloud_(services.cloud),
      resourceRoot_(std::move(services.resourceRoot)) {
    // The hub owns this fallback store, while preferences_ stays a plain pointer in both cases.
    // After this block it is non-null, which the HoldBackup call below relies on.
    if (preferences_ == nullptr) {
        engine::LogWarning("data hub without a preferences store: progress is kept in memory only");
        ownedPreferences_ = std::make_unique<engine::MemoryPreferenceStore>();
        preferences_ = ownedPreferences_.get();
    }
    LoadDesignData();
    // The settings are written before the savegame is looked at: that write must not replace the
    // preferences' previous copy either (LoadGame releases it).
    preferences_->HoldBackup(true);
    LoadSettings();
    LoadGame();
}

DataManager::~DataManager() = default;

void DataManager::Warmup() const {
    // Building the hub did all the loading; reaching here is the warm-up.
    engine::LogDebug("data hub ready: {} shaft rows", tables_.corridorEntity.Params.size());
}

// With a resource root set, tables come from plain files, otherwise from the packaged resources.
// An empty result means the text could not be read.
std::optional<std::string> DataManager::LoadTableText(std::string_view resourcePath) const {
    if (!resourceRoot_) {
        return engine::Resources::LoadText(resourcePath);
    }
    // The path must be relative, because joining an absolute one would discard the root. The
    // extension is appended as text, so "Tables/Items" becomes "Tables/Items.csv" under the root
    // and a dot in the name is kept.
    std::filesystem::path file = *resourceRoot_ / std::filesystem::path(std::string(resourcePath) + ".csv");
    std::optional<std::string> text = engine::ReadFile(file);
    if (!text) {
        engine::LogError("design table file '{}' is missing", file.string());
    }
    return text;
}

void DataManager::LoadDesignData() {
    // Starting from empty tables keeps rows of an earlier load out. It also leaves the old lookup
    // pointers dangling until BuildLookups has run.
    tables_ = DesignTables{};
    std::string error;
    bool complete = LoadDesignTables(
        tables_, [this](std::string_view path) { return LoadTableText(path); }, &error);
    if (!complete) {
        // The game runs on with the tables that loaded; the broken ones are empty.
        engine::LogError("design tables incomplete:\n{}", error);
    }
    // Runs after a partial load too: the maps must match whatever tables_ holds now, and an empty
    // table simply gives an empty map.
    BuildLookups();
}

// Files the rows under the keys the Find methods use. Most maps store the address of a row inside
// tables_, so adding or removing rows afterwards would invalidate them. Two order rules hold: all
// maps are cleared first, and the items are filed before the daily rewards that refer to them.
void DataManager::BuildLookups() {
    mineFactorsByNumber_.clear();
    corridorByTier_.clear();
    elevatorByLevel_.clear();
    warehouseByLevel_.clear();
    managerById_.clear();
    managersByPosition_.clear();
    managerEffectById_.clear();
    itemById_.clear();
    boostItems_.clear();
    shopItems_.clear();
    shopItemById_.clear();
    dailyRewardItems_.clear();
    skillById_.clear();
    collectibleById_.clear();
    collectibleFactorsById_.clear();
    collectibleChestById_.clear();
    lootTablesById_.clear();
    lootTablesInOrder_.clear();
    expeditionByRarity_.clear();

    for (const auto& row : tables_.mineFactorsEntity.Params) {
        mineFactorsByNumber_[row.number][row.prestige] = &row;  // a later row replaces an earlier one
    }
    for (const auto& row : tables_.corridorEntity.Params) {
        auto& levels = corridorByTier_[row.tier];
        if (!levels.emplace(row.level, &row).second) {
            engine::LogError("design table CorridorEntity: tier {} level {} appears twice", row.tier,
                             row.level);
        }
    }
    for (const auto& row : tables_.elevatorEntity.Params) {
        AddUnique(elevatorByLevel_, row.level, &row, "ElevatorEntity");
    }
    for (const auto& row : tables_.warehouseEntity.Params) {
        AddUnique(warehouseByLevel_, row.level, &row, "WarehouseEntity");
    }
    for (const auto& row : tables_.managerEntity.Params) {
        AddUnique(managerById_, row.id, row, "ManagerEntity");  // a copy, separate from the table's row
    }
    for (const auto& row : tables_.managerEntity.Params) {
        // The list is created before the multiValue test. A position whose rows all have a
        // multiValue of 0 or less is therefore known to HasManagerPosition, yet its list is empty.
        auto& list = managersByPosition_[row.positionInArea];
        if (row.multiValue > 0) {
            list.push_back(row);
        }
    }
    for (const auto& row : tables_.managerEffectEntity.Params) {
        AddUnique(managerEffectById_, row.id, &row, "ManagerEffectEntity");
    }
    for (const auto& row : tables_.itemsEntity.Params) {
        AddUnique(itemById_, row.id, &row, "ItemsEntity");
    }
    for (const auto& row : tables_.itemsEntity.Params) {
        if (row.type != ItemsEntity::kIncomeBoost) {
            continue;
        }
        // Boosts are keyed by the whole part of the factor, so 2.9 is filed under 2.
        double factor = std::trunc(row.incomeIncreaseFactor);
        // Converting NaN, infinity or a value outside the int32_t range to an integer is undefined
        // behaviour, so such rows are dropped before the cast.
        if (!std::isfinite(factor) || std::fabs(factor) > std::numeric_limits<int32_t>::max()) {
            engine::LogError("design table ItemsEntity: item {} has an unusable boost factor", row.id);
            continue;
        }
        // For the same whole factor and duration the later row wins without a log entry, unlike
        // the maps filled through AddUnique.
        boostItems_[static_cast<int32_t>(factor)][row.activateTime] = &row;
    }
    for (const auto& row : tables_.itemsEntity.Params) {
        // The shop flag is tested first, so only shop rows claim an id here. If an id has a
        // non-shop row followed by a shop row, FindItem returns the former and FindShopItem the
        // latter. shopItems_ keeps table order, with each id once.
        if (row.itemShop && shopItemById_.emplace(row.id, &row).second) {
            shopItems_.push_back(&row);
        }
    }
    for (const auto& row : tables_.dailyRewardEntity.Params) {
        // Needs itemById_ to be complete. The map stores the item itself, so FindDailyRewardItem
        // needs no second lookup.
        const ItemsEntity::Param* item = FindValue(itemById_, row.id);
        if (item == nullptr) {
            engine::LogError("design table DailyRewardEntity: reward {} names the missing item {}",
                             row.currentReward, row.id);
            continue;
        }
        AddUnique(dailyRewardItems_, row.currentReward, item, "DailyRewardEntity");
    }
    for (const auto& row : tables_.skillEntity.Params) {
        AddUnique(skillById_, row.id, &row, "SkillEntity");
    }
    for (const auto& row : tables_.collectiblesData.Parameters) {
        AddUnique(collectibleById_, row.id, &row, "CollectiblesData");
    }
    for (const auto& row : tables_.collectibleProductionFactorsEntity.Params) {
        auto& levels = collectibleFactorsById_[row.id];
        if (!levels.emplace(row.level, &row).second) {
            engine::LogError("design table CollectibleProductionFactorsEntity: id {} level {} appears twice",
                             row.id, row.level);
        }
    }
    for (const auto& row : tables_.collectiblePartsChestsEntity.Params) {
        AddUnique(collectibleChestById_, row.id, &row, "CollectiblePartsChestsEntity");
    }
    for (const auto& row : tables_.collectiblePartsLootTablesEntity.Params) {
        auto& rarities = lootTablesById_[row.id];
        // A repeated rarity is left out of both structures, so the ordered list and the map hold
        // the same rows for each chest.
        if (rarities.emplace(row.rarity, &row).second) {
            lootTablesInOrder_[row.id].push_back(&row);
        } else {
            engine::LogError("design table CollectiblePartsLootTablesEntity: id {} rarity {} appears twice",
                             row.id, row.rarity);
        }
    }
    for (const auto& row : tables_.expeditionEntity.Params) {
        AddUnique(expeditionByRarity_, row.rarity, &row, "ExpeditionEntity");
    }

    // Reset first because the loop adds up; a second build would otherwise double the totals.
    maxSkillPoints_ = {};
    for (const auto& row : tables_.skillEntity.Params) {
        // skillId serves as the array index here, so the check also keeps it in bounds. Rows with
        // pointMax 5 and 10 for the same continent give 15. The sum runs over the table, not
        // skillById_, so a row with a repeated id still counts.
        if (IsContinent(row.skillId)) {
            maxSkillPoints_[static_cast<size_t>(row.skillId)] += row.pointMax;
        }
    }
}

// Lookups.

const MineFactorsEntity::Param* DataManager::FindMineFactors(int32_t number, int32_t prestige) const {
    return FindNested(mineFactorsByNumber_, number, prestige);
}

// Counts the distinct prestige values filed for this number, 0 if there are none. With gaps in the
// data this differs from the highest prestige.
int32_t DataManager::MineFactorsCount(int32_t number) const {
    auto it = mineFactorsByNumber_.find(number);
    return it == mineFactorsByNumber_.end() ? 0 : static_cast<int32_t>(it->second.size());
}

const CorridorEntity::Param* DataManager::FindCorridor(int32_t tier, int32_t level) const {
    return FindNested(corridorByTier_, tier, level);
}

// 0 stands for an unknown tier, so check for it before using the result as a level.
int32_t DataManager::MaxCorridorLevel(int32_t tier) const {
    auto it = corridorByTier_.find(tier);
    return it == corridorByTier_.end() ? 0 : LastKey(it->second);
}

const ElevatorEntity::Param* DataManager::FindElevator(int32_t level) const {
    return FindValue(elevatorByLevel_, level);
}

int32_t DataManager::MaxElevatorLevel() const {
    return LastKey(elevatorByLevel_);
}

const WarehouseEntity::Param* DataManager::FindWarehouse(int32_t level) const {
    return FindValue(warehouseByLevel_, level);
}

int32_t DataManager::MaxWarehouseLevel() const {
    return LastKey(warehouseByLevel_);
}

// Points at the hub's own copy of the row, not the one in tables_; it stays valid until the
// lookups are rebuilt.
const ManagerEntity::Param* DataManager::FindManager(int32_t id) const {
    auto it = managerById_.find(id);
    return it == managerById_.end() ? nullptr : &it->second;
}

// Returns a reference, so an unknown position needs an empty list that outlives the call; the
// static provides it.
const std::vector<ManagerEntity::Param>& DataManager::ManagersByPosition(int32_t positionInArea) const {
    static const std::vector<ManagerEntity::Param> kNone;
    auto it = managersByPosition_.find(positionInArea);
    return it == managersByPosition_.end() ? kNone : it->second;
}

// Tells an unknown position from a known one with an empty list, which ManagersByPosition alone
// can't do.
bool DataManager::HasManagerPosition(int32_t positionInArea) const {
    return managersByPosition_.count(positionInArea) != 0;
}

const ManagerEffectEntity::Param* DataManager::FindManagerEffect(int32_t id) const {
    return FindValue(managerEffectById_, id);
}

const ItemsEntity::Param* DataManager::FindItem(int32_t id) const {
    return FindValue(itemById_, id);
}

// Both values must match exactly; there is no search for the nearest duration. The factor is the
// truncated one from BuildLookups.
const ItemsEntity::Param* DataManager::FindBoostItem(int32_t factor, int64_t durationSeconds) const {
    auto it = boostItems_.find(factor);
    return it == boostItems_.end() ? nullptr : FindValue(it->second, durationSeconds);
}

const ItemsEntity::Param* DataManager::FindShopItem(int32_t id) const {
    return FindValue(shopItemById_, id);
}

const ItemsEntity::Param* DataManager::FindDailyRewardItem(int32_t currentReward) const {
    return FindValue(dailyRewardItems_, currentReward);
}

const SkillEntity::Param* DataManager::FindSkill(int32_t id) const {
    return FindValue(skillById_, id);
}

const CollectiblesData::Parameter* DataManager::FindCollectible(int32_t id) const {
    return FindValue(collectibleById_, id);
}

const CollectibleProductionFactorsEntity::Param* DataManager::FindCollectibleFactors(int32_t id,
                                                                                     int32_t level) const {
    return FindNested(collectibleFactorsById_, id, level);
}

const CollectiblePartsChestsEntity::Param* DataManager::FindCollectibleChest(int32_t id) const {
    return FindValue(collectibleChestById_, id);
}

const CollectiblePartsLootTablesEntity::Param* DataManager::FindLootTable(int32_t chestId,
                                                                          int32_t rarity) const {
    return FindNested(lootTablesById_, chestId, rarity);
}

// Gives the rows in table order, for callers that walk through them; FindLootTable picks a single
// rarity instead.
const std::vector<const CollectiblePartsLootTablesEntity::Param*>& DataManager::LootTablesFor(
    int32_t chestId) const {
    static const std::vector<const CollectiblePartsLootTablesEntity::Param*> kNone;
    auto it = lootTablesInOrder_.find(chestId);
    return it == lootTablesInOrder_.end() ? kNone : it->second;
}

const ExpeditionEntity::Param* DataManager::FindExpedition(int32_t rarity) const {
    return FindValue(expeditionByRarity_, rarity);
}

// Wallets.

double DataManager::GetCash(Continent continent) const {
    const SavegameData& s = savegame;
    return Pick(continent, s.firstAreaCoin, s.secondAreaCoin, s.thirdAreaCoin);
}

void DataManager::SetCash(double value, Continent continent) {
    // The continent check matters because Pick would send an unknown value to the first wallet and
    // overwrite it. NaN and infinity are kept out since later sums would carry them on. Negative
    // amounts are accepted.
    if (!IsContinent(static_cast<int32_t>(continent)) || !std::isfinite(value)) {
        engine::LogWarning("SetCash refused: continent {}, amount {}", static_cast<int32_t>(continent),
                           value);
        return;
    }
    SavegameData& s = savegame;
    // Pick returns a reference to the savegame field, so this assignment changes the wallet
    // directly. Neither the networth nor a change list is touched; the caller has to see to both.
    Pick(continent, s.firstAreaCoin, s.secondAreaCoin, s.thirdAreaCoin) = value;
}

double DataManager::CurrentCash() const {
    return GetCash(static_cast<Continent>(savegame.CurrentContinent()));
}

void DataManager::SetSuperCash(double value) {
    if (!std::isfinite(value)) {
        engine::LogWarning("SetSuperCash refused a non-finite amount");
        return;
    }
    savegame.superDiamond = value;
}

void DataManager::SetSuperCashNetworth(double value) {
    if (!std::isfinite(value)) {
        engine::LogWarning("SetSuperCashNetworth refused a non-finite amount");
        return;
    }
    savegame.superCoinNetworth = value;
}

double DataManager::GetNetworth(Continent continent) const {
    const SavegameData& s = savegame;
    return Pick(continent, s.coinNetworth, s.texasCoinNetworth, s.ChineseCoinNetworth);
}

// Separate from the cash: setting one leaves the other as it was.
void DataManager::SetNetworth(double value, Continent continent) {
    if (!IsContinent(static_cast<int32_t>(continent)) || !std::isfinite(value)) {
        engine::LogWarning("SetNetworth refused: continent {}, amount {}", static_cast<int32_t>(continent),
                           value);
        return;
    }
    SavegameData& s = savegame;
    Pick(continent, s.coinNetworth, s.texasCoinNetworth, s.ChineseCoinNetworth) = value;
}

int32_t DataManager::GetSkillPoints(Continent continent) const {
    const SavegameData& s = savegame;
    return Pick(continent, s.firstAraSkillPoint, s.secondAreaSkillPoint, s.thirdAreaSkillPoint);
}

// An unknown continent is ignored without a log entry, unlike in SetCash.
void DataManager::SetSkillPoints(int32_t value, Continent continent) {
    if (!IsContinent(static_cast<int32_t>(continent))) {
        return;
    }
    SavegameData& s = savegame;
    Pick(continent, s.firstAraSkillPoint, s.secondAreaSkillPoint, s.thirdAreaSkillPoint) = value;
}

int32_t DataManager::GetSkillPointsBought(Continent continent) const {
    const SavegameData& s = savegame;
    return Pick(continent, s.firstAraSkillPointBuyDiamond, s.secondAreaSkillPointBuyDiamond,
                s.thirdAreaSkillPointBuyDiamond);
}

void DataManager::SetSkillPointsBought(int32_t value, Continent continent) {
    if (!IsContinent(static_cast<int32_t>(continent))) {
        return;
    }
    SavegameData& s = savegame;
    Pick(continent, s.firstAraSkillPointBuyDiamond, s.secondAreaSkillPointBuyDiamond,
         s.thirdAreaSkillPointBuyDiamond) = value;
}

int32_t DataManager::GetSkillPointNetworth(Continent continent) const {
    const SavegameData& s = savegame;
    return Pick(continent, s.firstAraSkillPointNetworth, s.secondAreaSkillPointNetworth,
                s.thirdAreaSkillPointNetworth);
}

void DataManager::SetSkillPointNetworth(int32_t value, Continent continent) {
    if (!IsContinent(static_cast<int32_t>(continent))) {
        return;
    }
    SavegameData& s = savegame;
    Pick(continent, s.firstAraSkillPointNetworth, s.secondAreaSkillPointNetworth,
         s.thirdAreaSkillPointNetworth) = value;
}

// An unknown continent reads index 0, in line with the fallback in Pick.
int32_t DataManager::MaxSkillPoints(Continent continent) const {
    int32_t index = static_cast<int32_t>(continent);
    return maxSkillPoints_[static_cast<size_t>(IsContinent(index) ? index : 0)];
}

// Gives nullptr when currentMine is outside the list: with three mines, indexes 0 to 2 are valid
// and 3 or -1 is not. The pointer refers into savegame.mines, so don't keep it while mines are
// added or removed.
MineSavegame* DataManager::CurrentMine() {
    int32_t index = savegame.currentMine;
    if (index < 0 || index >= static_cast<int32_t>(savegame.mines.size())) {
        return nullptr;
    }
    return &savegame.mines[static_cast<size_t>(index)];
}

const MineSavegame* DataManager::CurrentMine() const {
    // The cast only serves to share the range check; the non-const version reads and changes
    // nothing.
    return const_cast<DataManager*>(this)->CurrentMine();
}

double DataManager::CurrentMineIdleCash() const {
    const MineSavegame* mine = CurrentMine();
    return mine == nullptr ? 0.0 : mine->IdleCash;
}

// Compares the raw index, so unlike the wallet getters an unknown continent does not fall back to
// the first. Without a matching mine the sum is 0.
double DataManager::ContinentIdleCash(Continent continent) const {
    double sum = 0;
    for (const MineSavegame& mine : savegame.mines) {
        if (mine.ContinentIndex == static_cast<int32_t>(continent)) {
            sum += mine.IdleCash;
        }
    }
    return sum;
}

double DataManager::CurrentContinentIdleCash() const {
    return ContinentIdleCash(static_cast<Continent>(savegame.CurrentContinent()));
}

}  // namespace deadrock
