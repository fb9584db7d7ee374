// The data hub: lookups over the design tables and the wallet accessors.
#include <filesystem>
#include <limits>

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/data/save/SavegameTestSupport.h"
#include "engine/io/FileIo.h"

namespace deadrock {
namespace {

// Gives each test a fresh hub over the small test tables, without the cloud store, so changes to
// the savegame do not carry over.
class DataManagerTables : public ::testing::Test {
protected:
    void SetUp() override { hub_ = stores_.Build(/*withCloud=*/false); }

    // The order of the members matters. The log capture comes first so that it is in place when
    // SetUp loads the tables, and the hub comes last so that it is destroyed before the stores it
    // was built from.
    testing::LogCapture log_;
    testing::HubStores stores_;
    std::unique_ptr<DataManager> hub_;
};

// The numbers are the row counts of the test tables, so adding a row there means changing the
// count here. An empty log shows that loading had nothing to report.
TEST_F(DataManagerTables, LoadsEveryTable) {
    const DesignTables& t = hub_->Tables();
    EXPECT_EQ(t.mineFactorsEntity.Params.size(), 4u);
    EXPECT_EQ(t.corridorEntity.Params.size(), 8u);
    EXPECT_EQ(t.elevatorEntity.Params.size(), 4u);
    EXPECT_EQ(t.warehouseEntity.Params.size(), 4u);
    EXPECT_EQ(t.managerEntity.Params.size(), 5u);
    EXPECT_EQ(t.managerEffectEntity.Params.size(), 2u);
    EXPECT_EQ(t.itemsEntity.Params.size(), 5u);
    EXPECT_EQ(t.dailyRewardEntity.Params.size(), 3u);
    EXPECT_EQ(t.skillEntity.Params.size(), 3u);
    EXPECT_EQ(t.collectiblesData.Parameters.size(), 5u);
    EXPECT_EQ(t.collectibleProductionFactorsEntity.Params.size(), 4u);
    EXPECT_EQ(t.collectiblePartsChestsEntity.Params.size(), 2u);
    EXPECT_EQ(t.collectiblePartsLootTablesEntity.Params.size(), 4u);
    EXPECT_EQ(t.expeditionEntity.Params.size(), 2u);
    // The message after the assertion is evaluated only on failure, so front is not called on an
    // empty list.
    EXPECT_TRUE(log_.Lines().empty()) << log_.Lines().front();
}

// The expected values come from the test tables, and some rows there exist only to exercise a
// rule, such as the repeated key pairs.
TEST_F(DataManagerTables, LookupsFollowTheirRules) {
    // A later mine-factor row with the same pair replaces the earlier.
    ASSERT_NE(hub_->FindMineFactors(0, 1), nullptr);
    EXPECT_EQ(hub_->FindMineFactors(0, 1)->cost, 2000);
    EXPECT_EQ(hub_->MineFactorsCount(0), 2);
    // The first key is the tier and the second the level, which is why the highest level is asked
    // for per tier.
    EXPECT_EQ(hub_->FindCorridor(2, 3)->cost, 300);
    EXPECT_EQ(hub_->MaxCorridorLevel(1), 5);
    EXPECT_EQ(hub_->CorridorTierCount(), 2);
    EXPECT_EQ(hub_->MaxElevatorLevel(), 4);
    EXPECT_EQ(hub_->FindWarehouse(2)->cost, 20);

    // Managers: id lookup holds copies; the position lists only those offered.
    ASSERT_NE(hub_->FindManager(1), nullptr);
    EXPECT_EQ(hub_->FindManager(1)->name, "Idler");
    // Addresses are compared because a copy has the same content as its table row and could not be
    // told apart by its fields.
    EXPECT_NE(hub_->FindManager(1), &hub_->Tables().managerEntity.Params[1]);
    std::vector<int32_t> shaftManagers;
    for (const auto& row : hub_->ManagersByPosition(1)) {
        shaftManagers.push_back(row.id);
    }
    EXPECT_EQ(shaftManagers, (std::vector<int32_t>{0, 4}));
    // Position 2 is known although none of its managers is offered. An empty list therefore does
    // not mean an unknown position, and HasManagerPosition has to be asked to tell it from
    // position 7.
    EXPECT_TRUE(hub_->HasManagerPosition(2));
    EXPECT_TRUE(hub_->ManagersByPosition(2).empty());
    EXPECT_FALSE(hub_->HasManagerPosition(7));

    // Boosts: factor truncated, duration in seconds; a later row with the same pair wins.
    ASSERT_NE(hub_->FindBoostItem(2, 300), nullptr);
    EXPECT_EQ(hub_->FindBoostItem(2, 300)->id, 2);
    EXPECT_EQ(hub_->FindBoostItem(2, 3600)->id, 5);
    std::vector<int32_t> shop;
    for (const ItemsEntity::Param* item : hub_->ShopItems()) {
        shop.push_back(item->id);
    }
    EXPECT_EQ(shop, (std::vector<int32_t>{1, 3, 5}));
    // The argument is the day and the result is the item granted on it, so day 1 gives item 4.
    EXPECT_EQ(hub_->FindDailyRewardItem(1)->id, 4);
    EXPECT_EQ(hub_->DailyRewardCount(), 3);

    // Loot rows keep table order; expedition by rarity.
    std::vector<int32_t> rarities;
    for (const auto* row : hub_->LootTablesFor(0)) {
        rarities.push_back(row->rarity);
    }
    EXPECT_EQ(rarities, (std::vector<int32_t>{2, 0, 1}));
    // Here the row is found by chest and rarity, so its place in the list above, where rarity 1
    // comes last, makes no difference.
    EXPECT_EQ(hub_->FindLootTable(0, 1)->amount, 2);
    EXPECT_EQ(hub_->FindExpedition(1)->totalItems, 3);
    EXPECT_EQ(hub_->FindCollectibleFactors(0, 2)->required, 10);
    EXPECT_EQ(hub_->FindCollectibleChest(1)->cost, 250);
    EXPECT_EQ(hub_->FindSkill(3)->paramPosY, 5);
    EXPECT_EQ(hub_->FindManagerEffect(8)->name, "Mining Speed");

    // The maximum is kept per continent. It caps the points that can be earned, so the 0 for
    // Sakura leaves nothing to grant there.
    EXPECT_EQ(hub_->MaxSkillPoints(Continent::Grass), 10);
    EXPECT_EQ(hub_->MaxSkillPoints(Continent::Sand), 10);
    EXPECT_EQ(hub_->MaxSkillPoints(Continent::Sakura), 0);
}

// Keys are tried just outside their range or with an id that is not in the table: level 6 where
// tier 1 ends at 5, or tier 31 where there are two. Single lookups answer with a null pointer that
// the caller has to check, while the loot list comes back empty and the highest level as 0.
TEST_F(DataManagerTables, UnknownKeysGiveNone) {
    EXPECT_EQ(hub_->FindMineFactors(4, 0), nullptr);
    EXPECT_EQ(hub_->FindMineFactors(0, 9), nullptr);
    EXPECT_EQ(hub_->FindCorridor(1, 6), nullptr);
    EXPECT_EQ(hub_->FindCorridor(31, 1), nullptr);
    EXPECT_EQ(hub_->FindElevator(0), nullptr);
    EXPECT_EQ(hub_->FindWarehouse(5), nullptr);
    EXPECT_EQ(hub_->FindManager(-1), nullptr);
    EXPECT_EQ(hub_->FindItem(99), nullptr);
    // Factor and duration have to match together. 300 s exists for factor 2 but not for factor 3.
    EXPECT_EQ(hub_->FindBoostItem(3, 300), nullptr);
    // Item 2 is found as a boost but is not for sale, so the shop lookup gives none.
    EXPECT_EQ(hub_->FindShopItem(2), nullptr);
    EXPECT_EQ(hub_->FindDailyRewardItem(3), nullptr);
    EXPECT_EQ(hub_->FindSkill(0), nullptr);
    EXPECT_EQ(hub_->FindCollectible(2), nullptr);
    EXPECT_EQ(hub_->FindCollectibleFactors(0, 3), nullptr);
    EXPECT_EQ(hub_->FindLootTable(4, 0), nullptr);
    EXPECT_TRUE(hub_->LootTablesFor(4).empty());
    EXPECT_EQ(hub_->FindExpedition(3), nullptr);
    EXPECT_EQ(hub_->MaxCorridorLevel(9), 0);
}

// An unknown continent is handled differently by reads and writes: GetCash falls back to the first
// area's wallet, while SetCash drops the value. If writes fell back too, a bad index would
// overwrite the first wallet.
TEST_F(DataManagerTables, WalletsByContinent) {
    SavegameData& s = hub_->savegame;
    s.firstAreaCoin = 1;
    s.secondAreaCoin = 2;
    s.thirdAreaCoin = 3;
    const Continent outside = static_cast<Continent>(5);
    EXPECT_EQ(hub_->GetCash(Continent::Sand), 2);
    EXPECT_EQ(hub_->GetCash(Continent::Sakura), 3);
    EXPECT_EQ(hub_->GetCash(outside), 1);
    hub_->SetCash(9, outside);
    // NaN is dropped even for a valid continent, so the first wallet keeps its 1.
    hub_->SetCash(std::numeric_limits<double>::quiet_NaN(), Continent::Grass);
    EXPECT_EQ(s.firstAreaCoin, 1);
    EXPECT_EQ(s.secondAreaCoin, 2);
    EXPECT_EQ(s.thirdAreaCoin, 3);
    hub_->SetCash(8, Continent::Sakura);
    EXPECT_EQ(s.thirdAreaCoin, 8);

    // The savegame fields do not follow the continents' names. The earned cash of Sand is in
    // texasCoinNetworth, and the skill points of Grass are in fields spelled firstAra.
    hub_->SetNetworth(5, Continent::Sand);
    hub_->SetSkillPoints(4, Continent::Sakura);
    hub_->SetSkillPoints(99, outside);
    hub_->SetSkillPointsBought(6, Continent::Grass);
    hub_->SetSkillPointNetworth(7, Continent::Sand);
    EXPECT_EQ(s.texasCoinNetworth, 5);
    EXPECT_EQ(s.thirdAreaSkillPoint, 4);
    EXPECT_EQ(hub_->GetSkillPoints(outside), s.firstAraSkillPoint);
    EXPECT_EQ(s.firstAraSkillPointBuyDiamond, 6);
    EXPECT_EQ(hub_->GetSkillPointNetworth(Continent::Sand), 7);
    EXPECT_EQ(s.secondAreaSkillPointNetworth, 7);

    // The current mine decides the current continent.
    s.mines.resize(7);
    // Integer division puts mines 0 to 4 on the first continent and mines 5 and 6 on the second,
    // with incomes of 0, 10 and so on up to 60. With mine 6 current, its continent earns 50 + 60 =
    // 110 and the first one 0 + 10 + 20 + 30 + 40 = 100.
    for (size_t i = 0; i < s.mines.size(); ++i) {
        s.mines[i].ContinentIndex = static_cast<int32_t>(i) / 5;
        s.mines[i].IdleCash = 10.0 * static_cast<double>(i);
    }
    s.currentMine = 6;
    EXPECT_EQ(hub_->CurrentCash(), 2);
    EXPECT_EQ(hub_->CurrentMineIdleCash(), 60);
    EXPECT_EQ(hub_->CurrentContinentIdleCash(), 110);
    EXPECT_EQ(hub_->ContinentIdleCash(Continent::Grass), 100);
    EXPECT_EQ(hub_->ContinentIdleCash(Continent::Sakura), 0);
    // 7 is one past the last of the seven mines. The lookup gives null and the income 0 instead of
    // reading beyond the vector.
    s.currentMine = 7;
    EXPECT_EQ(hub_->CurrentMine(), nullptr);
    EXPECT_EQ(hub_->CurrentMineIdleCash(), 0);
}

// The three tables fail in different ways: Skill.csv is missing, Elevator.csv has a quote that is
// never closed, and Warehouse.csv has an unknown column and letters where numbers belong. Each is
// named in the log and left empty, while the intact corridor table still loads its 8 rows.
TEST(DataManagerLoading, BrokenOrMissingTablesAreLoggedAndLeftEmpty) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on side by side out of each other's directories.
    // Removing the directory first clears what an interrupted run with the same id may have left.
    fs::path root = fs::temp_directory_path() / fmt::format("deadrock_save_tables_{}", ::getpid());
    fs::remove_all(root);
    fs::create_directories(root / "Data");
    // The damage is done to a copy, so the test tables shared with the other tests stay as they
    // are.
    fs::copy(testing::TestTablesRoot() + "/Data", root / "Data");
    fs::remove(root / "Data" / "Skill.csv");
    ASSERT_TRUE(engine::WriteFileAtomic(root / "Data" / "Elevator.csv", "level,cost\n\"1,2\n"));
    ASSERT_TRUE(engine::WriteFileAtomic(root / "Data" / "Warehouse.csv", "level,cost,nonsense\nx,y,z\n"));

    testing::LogCapture log;
    testing::HubStores stores;
    DataManager::Services services = stores.Services(false);
    // Create reads the tables, so the root has to be set before that call.
    services.resourceRoot = root;
    std::unique_ptr<DataManager> hub = DataManager::Create(services);
    EXPECT_TRUE(hub->Tables().skillEntity.Params.empty());
    EXPECT_TRUE(hub->Tables().elevatorEntity.Params.empty());
    EXPECT_TRUE(hub->Tables().warehouseEntity.Params.empty());
    EXPECT_EQ(hub->Tables().corridorEntity.Params.size(), 8u);
    EXPECT_EQ(hub->FindElevator(1), nullptr);
    EXPECT_EQ(hub->MaxSkillPoints(Continent::Grass), 0);
    EXPECT_TRUE(log.Contains("Skill"));
    EXPECT_TRUE(log.Contains("Elevator"));
    EXPECT_TRUE(log.Contains("Warehouse"));
    // Warmup has to get through with empty tables as well; reaching the next line is the whole
    // check.
    hub->Warmup();
    fs::remove_all(root);
}

// The packaged tables, when the build has them: the hub loads them without a fault and a new game
// repairs against them.
TEST(DataManagerLoading, PackagedTablesLoadCleanly) {
    const std::filesystem::path root = DEADROCK_RESOURCE_DIR;
    // One file stands for the whole set, and without it the test is skipped instead of failing.
    if (!std::filesystem::exists(root / "Data" / "Corridor.csv")) {
        GTEST_SKIP() << "no packaged tables in " << root;
    }
    testing::LogCapture log;
    testing::HubStores stores;
    DataManager::Services services = stores.Services(false);
    services.resourceRoot = root;
    std::unique_ptr<DataManager> hub = DataManager::Create(services);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    const DesignTables& t = hub->Tables();
    // A new savegame gets one entry for each card in the table. Comparing sizes, like the checks
    // for presence below, keeps the test valid when the packaged figures are rebalanced.
    EXPECT_EQ(hub->savegame.dicCollect.size(), t.collectiblesData.Parameters.size());
    EXPECT_NE(hub->FindCorridor(1, 1), nullptr);
    EXPECT_NE(hub->FindElevator(1), nullptr);
    EXPECT_NE(hub->FindWarehouse(1), nullptr);
    // The day a new game starts on has to exist in the reward table.
    EXPECT_NE(hub->FindDailyRewardItem(hub->savegame.numberDailyReward), nullptr);
    EXPECT_GT(hub->MaxSkillPoints(Continent::Grass), 0);
}

// The instance is shared by the whole process, so the test first removes one that an earlier test
// may have left. At the end it clears the instance and the configured services, because both
// depend on stores, which is local to this test.
TEST(DataManagerInstance, CreatedOnFirstUseAndReplaceable) {
    testing::LogCapture log;
    testing::HubStores stores;
    DataManager::Install(nullptr);
    DataManager::Configure(stores.Services(false));
    // Configure only keeps the services. The first call to Instance builds the hub, and by then
    // the new savegame has also been written to the preferences.
    EXPECT_FALSE(DataManager::HasInstance());
    DataManager& first = DataManager::Instance();
    EXPECT_TRUE(DataManager::HasInstance());
    EXPECT_EQ(&DataManager::Instance(), &first);
    EXPECT_TRUE(stores.preferences.HasKey("SaveGameData"));
    EXPECT_FALSE(first.Tables().corridorEntity.Params.empty());

    std::unique_ptr<DataManager> replacement = stores.Build(false);
    // The address is taken before the move because the unique_ptr is empty afterwards. Install
    // takes over ownership, so the reference named first must not be used after it.
    DataManager* raw = replacement.get();
    DataManager::Install(std::move(replacement));
    EXPECT_EQ(&DataManager::Instance(), raw);
    DataManager::Install(nullptr);
    DataManager::Configure({});
}

}  // namespace
}  // namespace deadrock
