// Hiring rules of an area: prices, the managers the first hires and the rolls give, order ids that are
// never reused, and the repair of damaged savegames.

#include "mine/managers/ManagerRoster.h"

#include <gtest/gtest.h>

#include "core/data/DataManager.h"
#include "core/data/save/MineSavegame.h"
#include "engine/time/Random.h"
#include "mine/scene/AreaKindTables.h"

namespace deadrock {
namespace {

// A random source whose real draws the test sets; integer draws give the lower bound.
struct FixedRandom : engine::Random {
    // Keeps its value until a test sets it again, so several calls can share one roll.
    float real = 0.0f;
    // Ignoring the upper bound makes a pick from a list land on its first entry, which leaves the
    // real draw as the one thing that moves a rolled id.
    int Range(int minInclusive, int) override { return minInclusive; }
    float Range(float, float) override { return real; }
};

TEST(ManagerRosterTest, HirePricesGrowPerAreaAndTakeTheDiscount) {
    struct Case {
        AreaKind area;
        int32_t n;
        double discount;
        double price;
    };
    // From n = 4 on, the shaft rows grow by a factor of 4.5: 3200, 14400, 64800, 291600. The
    // discount is a percentage taken off that price, so 64800 less 10 % is 58320, and the
    // elevator's 450 stands for an undiscounted 500.
    const Case cases[] = {
        {AreaKind::MineShaft, 0, 0, 50},     {AreaKind::MineShaft, 4, 0, 3200},
        {AreaKind::MineShaft, 5, 0, 14400},  {AreaKind::MineShaft, 6, 0, 64800},
        {AreaKind::MineShaft, 7, 0, 291600}, {AreaKind::MineShaft, 0, 10, 45},
        {AreaKind::MineShaft, 6, 10, 58320}, {AreaKind::Warehouse, 5, 0, 800000},
        {AreaKind::Elevator, 5, 0, 800000},  {AreaKind::Elevator, 1, 10, 450},
        {AreaKind::Warehouse, 3, 150, 0},  // a discount over 100 % never pays the player
    };
    for (const Case& c : cases) {
        // Compared with a tolerance, since a share such as 10 % has no exact binary form.
        EXPECT_NEAR(ManagerRoster::HirePrice(c.area, c.n, c.discount), c.price, 1e-6)
            << static_cast<int>(c.area) << " " << c.n;
    }
}

TEST(ManagerRosterTest, FirstTenHiresAreFixedAndLaterOnesRolledByRarity) {
    FixedRandom random;
    // Ids come in blocks of three per effect kind, starting at 3 * kind - 3: 21..23 for kind 8,
    // 24..26 for kind 9, 27..29 for kind 10. Manager ids may repeat, as 21, 24 and 27 do here; it
    // is the order id that has to be unique.
    const int32_t shaftFirst[] = {21, 27, 25, 24, 29, 21, 22, 27, 24, 28};
    for (int32_t n = 0; n < 10; ++n) {
        EXPECT_EQ(ManagerRoster::ManagerIdFor(AreaKind::MineShaft, n, random), shaftFirst[n]);
    }
    // The first effect kind of the shaft is 8: ids 21, 22, 23 by the roll.
    random.real = 0.45f;
    // Index 10 is the eleventh hire and the first one rolled. A roll of 0.45 gives the lowest
    // rarity, 3 * 8 - 3 + 0 = 21.
    EXPECT_EQ(ManagerRoster::ManagerIdFor(AreaKind::MineShaft, 10, random), 21);
    random.real = 0.8f;
    // The value 0.8 itself still belongs to the middle rarity; 0.81 is already the top one.
    EXPECT_EQ(ManagerRoster::ManagerIdFor(AreaKind::MineShaft, 10, random), 22);
    random.real = 0.81f;
    EXPECT_EQ(ManagerRoster::ManagerIdFor(AreaKind::MineShaft, 10, random), 23);
    random.real = 0.1f;
    // The elevator's list starts with effect kind 11, hence 3 * 11 - 3 = 30 for a low roll.
    EXPECT_EQ(ManagerRoster::ManagerIdFor(AreaKind::Elevator, 12, random), 30);
    // Names count from one while orders count from zero.
    EXPECT_EQ(ManagerRoster::ManagerName(AreaKind::MineShaft, 0), "Mine Shaft Manager #1");
    EXPECT_EQ(ManagerRoster::ManagerName(AreaKind::Elevator, 4), "Elevator Manager #5");
}

// Every id hiring can produce has a row with that id, an effect of the area and a rarity 1..3 by id.
TEST(ManagerRosterTest, EveryIdHiringCanProduceHasAMatchingManagerRow) {
    // Loads the real tables from the resource folder, because the data rows themselves are under
    // test here.
    DataManager::Services services;
    services.resourceRoot = DEADROCK_RESOURCE_DIR;
    DataManager::Install(DataManager::Create(services));
    FixedRandom random;
    for (AreaKind area : {AreaKind::MineShaft, AreaKind::Warehouse, AreaKind::Elevator}) {
        const auto kinds = AreaKindTables::EffectKinds(area);
        std::vector<int32_t> ids;
        for (int32_t n = 0; n < 10; ++n) {
            ids.push_back(ManagerRoster::ManagerIdFor(area, n, random));
        }
        // Adds the ids the rolls can reach, three rarities per kind. Some are in the fixed list as
        // well, which merely repeats a check.
        for (int32_t kind : kinds) {
            for (int32_t r = 0; r < 3; ++r) {
                ids.push_back(3 * kind - 3 + r);
            }
        }
        for (int32_t id : ids) {
            const ManagerEntity::Param* row = DataManager::Instance().FindManager(id);
            // Has to stop the test on a missing row, since the checks below read through the
            // pointer.
            ASSERT_NE(row, nullptr) << id;
            EXPECT_EQ(row->id, id);
            EXPECT_EQ(row->positionInArea, static_cast<int32_t>(area)) << id;
            EXPECT_NE(std::find(kinds.begin(), kinds.end(), row->effect), kinds.end()) << id;
            // Works because each block starts at a multiple of three: 21 gives 1, 22 gives 2, 23
            // gives 3.
            EXPECT_EQ(row->rarity, id % 3 + 1) << id;
            EXPECT_GT(row->multiValue, 0.0) << id;
        }
    }
    // The installed data manager is shared by the whole process, so it is taken out again before
    // other tests run.
    DataManager::Install(nullptr);
}

// Builds a healthy record. The name must not be empty, because Repair drops records without one;
// tests clear Name to mark a record as damaged.
ManagerSavegame Named(int32_t order, int32_t id = 21) {
    ManagerSavegame record;
    record.OrderId = order;
    record.ManagerId = id;
    record.Name = "M" + std::to_string(order);
    return record;
}

TEST(ManagerRosterTest, HiresNeverOverwriteAStoredManager) {
    MineSavegame mine;
    mine.CorridorManagerDictionary[0] = Named(0);
    mine.CorridorManagerDictionary[3] = Named(3, 27);
    mine.CorridorManagerOrder = 2;  // behind the stored key 3
    ManagerRoster roster(mine, AreaKind::MineShaft);
    FixedRandom random;
    // The new order must lie past both the counter and the highest stored key: the larger of 2 and
    // 3 + 1 is 4. Going by the counter alone would hand out 2 and then 3, and the second hire
    // would replace the manager with id 27.
    const int32_t order = roster.Hire(random);
    EXPECT_EQ(order, 4);
    EXPECT_EQ(mine.CorridorManagerDictionary.at(3).ManagerId, 27);
    EXPECT_EQ(mine.CorridorManagerOrder, 5);
    EXPECT_EQ(mine.CorridorManagerDictionary.at(4).Name, "Mine Shaft Manager #5");
    // A sale keeps the counter, so the next price is unchanged and the id is not reused.
    roster.Remove(4);
    EXPECT_EQ(mine.CorridorManagerOrder, 5);
    EXPECT_EQ(roster.NextOrderId(), 5);
}

TEST(ManagerRosterTest, RepairClearsOnlyTheSeatsThatNameARemovedRecord) {
    MineSavegame mine;
    mine.GroundManagerDictionary[0] = Named(0);
    mine.GroundManagerDictionary[1] = Named(1);
    mine.GroundManagerDictionary[1].Name.clear();
    mine.GroundManagerOrder = 2;
    mine.GroundCurrentManager = 0;
    mine.CorridorManagerDictionary[0] = Named(0);
    mine.CorridorManagerDictionary[1] = Named(1);
    mine.CorridorManagerDictionary[1].Name.clear();
    mine.CorridorManagerOrder = 2;
    // Maps shaft number to order id, so shaft 2 names the damaged record 1. Clearing a shaft
    // erases its entry, whereas the warehouse has a single seat number that turns to -1.
    mine.CorridorCurrentManager = {{1, 0}, {2, 1}};
    ManagerRoster(mine, AreaKind::Warehouse).Repair();
    ManagerRoster(mine, AreaKind::MineShaft).Repair();
    EXPECT_EQ(mine.GroundManagerDictionary.count(1), 0u);
    EXPECT_EQ(mine.GroundCurrentManager, 0);  // the seated manager stays
    EXPECT_EQ(mine.CorridorManagerDictionary.count(1), 0u);
    EXPECT_EQ(mine.CorridorCurrentManager, (std::map<int32_t, int32_t>{{1, 0}}));

    // Same damage again, this time with the warehouse seat naming the nameless record.
    mine.GroundCurrentManager = 1;
    mine.GroundManagerDictionary[1] = Named(1);
    mine.GroundManagerDictionary[1].Name.clear();
    ManagerRoster(mine, AreaKind::Warehouse).Repair();
    EXPECT_EQ(mine.GroundCurrentManager, -1);
}

TEST(ManagerRosterTest, ACounterOfZeroBesideRecordsRenumbersThemAndTheSeatsFollow) {
    MineSavegame mine;
    mine.CorridorManagerDictionary[3] = Named(3, 24);
    mine.CorridorManagerDictionary[7] = Named(7, 27);
    mine.CorridorManagerDictionary[60] = Named(60, 28);  // outside 0..49: kept where it is
    mine.CorridorManagerOrder = 0;
    mine.CorridorCurrentManager = {{1, 7}, {2, 3}};
    ManagerRoster roster(mine, AreaKind::MineShaft);
    // Keys inside 0..49 are renumbered from 0 in ascending order: 3 becomes 0 and 7 becomes 1. The
    // OrderId in the record changes with its key, and the seats are rewritten too: shaft 1 goes
    // from 7 to 1, shaft 2 from 3 to 0. Seats left as they were would name keys that no longer
    // exist.
    roster.Repair();
    ASSERT_EQ(mine.CorridorManagerDictionary.size(), 3u);
    EXPECT_EQ(mine.CorridorManagerDictionary.at(0).ManagerId, 24);
    EXPECT_EQ(mine.CorridorManagerDictionary.at(0).OrderId, 0);
    EXPECT_EQ(mine.CorridorManagerDictionary.at(1).ManagerId, 27);
    EXPECT_EQ(mine.CorridorManagerDictionary.at(60).ManagerId, 28);
    EXPECT_EQ(mine.CorridorCurrentManager, (std::map<int32_t, int32_t>{{1, 1}, {2, 0}}));
    // One past the highest key, 60 + 1. A plain count of the records, 3, would let later hires run
    // into key 60.
    EXPECT_EQ(mine.CorridorManagerOrder, 61);
}

}  // namespace
}  // namespace deadrock
