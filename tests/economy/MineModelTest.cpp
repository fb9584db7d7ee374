/*
 * Checks whole mine models built from design tables and a savegame entry. Building reads levels
 * and manager seats from the entry and fits them to the tables; afterwards the areas give
 * production rates, and UpdateIdleCash writes a share of the slowest one back to the entry. Tests
 * fill the entry first, call Build, then change the model or the entry and read again. The later
 * tests run ProductionFactorComposer over several models, which resets and refills the research
 * and card factors in each.
 */
#include "economy/MineModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "EconomyFixtures.h"
#include "core/data/save/SavegameData.h"
#include "economy/ProductionFactorComposer.h"
#include "economy/RateMath.h"

namespace deadrock {
namespace {

using testing::EconomyWorld;
using testing::MakeCorridors;
using testing::MakeElevator;
using testing::MakeManagers;
using testing::MakeMineFactors;
using testing::MakeWarehouse;

ManagerSavegame Hired(int32_t order) {
    ManagerSavegame manager;
    manager.OrderId = order;
    return manager;
}

// In the factor rows the first number is matched with the prestige count and the second with the
// mine index. The last two rows share both, so that a duplicate can be tested.
struct MineModelTest : ::testing::Test {
    // Three shafts of 800 levels, elevator and warehouse of 2400.
    EconomyWorld world{MakeCorridors(3, 800), MakeElevator(2400), MakeWarehouse(2400),
                       MakeManagers({{8, 2.0}}),
                       MakeMineFactors({{0, 2, 0, 1.5, 0}, {1, 2, 0, 3.0, 0}, {1, 2, 0, 4.0, 0}})};

    MineSavegame& AddMine() {
        // Appending may move the list in memory, so a reference returned earlier must not be used
        // after another call.
        world.mines.emplace_back();
        return world.mines.back();
    }

    static void SeatAllManagers(MineSavegame& save) {
        // Shafts are numbered from 1 while CorridorLevel is indexed from 0. The loop runs over the
        // saved levels, so these must be set before the call.
        for (int32_t shaft = 1; shaft <= static_cast<int32_t>(save.CorridorLevel.size()); ++shaft) {
            save.CorridorCurrentManager[shaft] = shaft;
        }
        // The elevator and the warehouse need a manager record as well as the seat that points to
        // it; a seat alone counts as empty.
        save.ElevatorManagerDictionary[0] = Hired(0);
        save.ElevatorCurrentManager = 0;
        save.GroundManagerDictionary[0] = Hired(0);
        save.GroundCurrentManager = 0;
    }
};

TEST_F(MineModelTest, BuildsTheAreasFromTheSavedLevels) {
    MineSavegame& save = AddMine();
    save.MineIndex = 2;
    save.PrestigeCount = 1;
    // Level 0 marks a shaft that has not been opened. Shaft 3 still has a seat below, to show that
    // the level decides.
    save.CorridorLevel = {5, 3, 0};
    save.CorridorCurrentManager = {{1, 0}, {3, 1}};
    save.ElevatorLevel = 7;
    save.GroundLevel = 0;
    save.GroundManagerDictionary[4] = Hired(4);
    save.GroundCurrentManager = 4;
    save.ElevatorCurrentManager = 9;  // a seat whose record is gone counts as empty

    const std::unique_ptr<MineModel> mine = world.Build(0);
    // Unopened shafts get a model too, so the list holds three while ShaftCount reports the two
    // opened ones.
    ASSERT_EQ(mine->Corridors().size(), 3u);
    EXPECT_EQ(mine->GetCorridor(1)->Level, 5);
    EXPECT_TRUE(mine->GetCorridor(1)->HasManager);
    EXPECT_EQ(mine->GetCorridor(2)->Level, 3);
    EXPECT_FALSE(mine->GetCorridor(2)->HasManager);
    // An unopened shaft stays at level 1 without a manager, whatever the seat says.
    EXPECT_EQ(mine->GetCorridor(3)->Level, 1);
    EXPECT_FALSE(mine->GetCorridor(3)->HasManager);
    EXPECT_EQ(mine->ShaftCount(), 2);
    EXPECT_EQ(mine->Elevator().Level, 7);
    EXPECT_FALSE(mine->Elevator().HasManager);
    EXPECT_EQ(mine->Warehouse().Level, 1);
    EXPECT_TRUE(mine->Warehouse().HasManager);
    // The later of two rows for the same mine and prestige holds.
    EXPECT_EQ(mine->Factors().mineFactor, 4.0);
    EXPECT_EQ(mine->Factors().ShaftFactor(), 4.0);
}

TEST_F(MineModelTest, KeepsSavedLevelsWithinTheTables) {
    MineSavegame& save = AddMine();
    // Shaft 1 lies above the table's 800 levels, and the negative level of shaft 2 counts as
    // unopened.
    save.CorridorLevel = {5000, -4, 12, 7, 9};  // two entries more than the table has shafts
    save.ElevatorLevel = 99'999;
    save.GroundLevel = -5;
    save.MineIndex = 4;  // no factor row: neutral factor

    const std::unique_ptr<MineModel> mine = world.Build(0);
    EXPECT_EQ(mine->GetCorridor(1)->Level, 800);
    EXPECT_TRUE(mine->GetCorridor(1)->IsMaxLevel());
    // At the top even an enormous budget buys nothing, and the price of a further level is -1,
    // which callers must tell apart from a real price.
    EXPECT_EQ(mine->GetCorridor(1)->LevelsAffordable(1e300), 0);
    EXPECT_EQ(mine->GetCorridor(1)->UpgradeCostStat().ValueAfterLevels(1), -1.0);
    EXPECT_EQ(mine->GetCorridor(2)->Level, 1);
    EXPECT_EQ(mine->Elevator().Level, 2400);
    EXPECT_EQ(mine->Warehouse().Level, 1);
    EXPECT_EQ(mine->Corridors().size(), 3u);
    // Shafts 1 and 3 count as opened. The entries for shafts 4 and 5 have positive levels but no
    // rows in the table, so they are left out of the count.
    EXPECT_EQ(mine->ShaftCount(), 2);
    // A number outside the table gives null and creates no model, unlike a missing shaft within
    // the table.
    EXPECT_EQ(mine->GetCorridor(4), nullptr);
    EXPECT_EQ(mine->GetCorridor(0), nullptr);
    EXPECT_EQ(mine->Factors().mineFactor, 1.0);
}

TEST_F(MineModelTest, CreatesAMissingShaftOnFirstRequestAndKeepsIt) {
    MineSavegame& save = AddMine();
    save.CorridorLevel = {4};
    const std::unique_ptr<MineModel> mine = world.Build(0);
    ASSERT_EQ(mine->Corridors().size(), 1u);
    // Shaft 2 is skipped and not created along the way, so the list then holds shafts 1 and 3. A
    // position in Corridors() is therefore not a shaft number; use GetCorridor to find a shaft.
    CorridorModel* third = mine->GetCorridor(3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->Level, 1);
    EXPECT_FALSE(third->HasManager);
    EXPECT_EQ(third->ShaftNumber, 3);
    // The second request returns the same object, so pointers to a shaft can be compared and
    // changes to it are kept.
    EXPECT_EQ(mine->GetCorridor(3), third);
    EXPECT_EQ(mine->Corridors().size(), 2u);
}

TEST_F(MineModelTest, IdleCashNeedsAManagerInEveryArea) {
    MineSavegame& save = AddMine();
    save.CorridorLevel = {30, 20, 0};
    const std::unique_ptr<MineModel> mine = world.Build(0);

    // A leftover amount shows that the refresh writes 0 instead of merely leaving the field alone.
    save.IdleCash = 123.0;
    mine->UpdateIdleCash();
    EXPECT_EQ(save.IdleCash, 0.0);

    // The two opened shafts get managers, while unopened shaft 3 has none and doesn't hold the
    // idle cash back later. The elevator and the warehouse still do.
    mine->GetCorridor(1)->HasManager = true;
    mine->GetCorridor(2)->HasManager = true;
    mine->UpdateIdleCash();
    EXPECT_EQ(save.IdleCash, 0.0);
    mine->Elevator().HasManager = true;
    mine->UpdateIdleCash();
    EXPECT_EQ(save.IdleCash, 0.0);

    mine->Warehouse().HasManager = true;
    mine->UpdateIdleCash();
    // The shafts work side by side, so their rates add up. The three areas form a chain, so the
    // slowest of them sets the limit.
    const double shafts =
        mine->CorridorProductionSource().CorridorRate(1) + mine->CorridorProductionSource().CorridorRate(2);
    const double slowest =
        std::min({shafts, mine->ElevatorProductionSource().Rate(), mine->WarehouseProductionSource().Rate()});
    EXPECT_GT(slowest, 0.0);
    // Idle cash is a tenth of the limiting rate: a slowest rate of 50 would give 5.
    EXPECT_DOUBLE_EQ(save.IdleCash, slowest * 0.1);

    // Losing one manager drops it to 0 at the next refresh.
    mine->Elevator().HasManager = false;
    mine->UpdateIdleCash();
    EXPECT_EQ(save.IdleCash, 0.0);
}

TEST_F(MineModelTest, ShaftRatesCountOnlyManagedShaftsWhenIdle) {
    MineSavegame& save = AddMine();
    save.CorridorLevel = {30, 20, 0};
    // This fills the seat of shaft 3 as well, so its absence from the sums comes from being
    // unopened and not from an empty seat.
    SeatAllManagers(save);
    const std::unique_ptr<MineModel> mine = world.Build(0);
    const CorridorProduction& shafts = mine->CorridorProductionSource();
    // Shaft 3 is unopened: its model prices the sign, but it has no share of either sum.
    EXPECT_DOUBLE_EQ(shafts.IdleRate(), shafts.CorridorRate(1) + shafts.CorridorRate(2));
    EXPECT_DOUBLE_EQ(shafts.TotalRate(true), shafts.CorridorRate(1) + shafts.CorridorRate(2));
    // The rate of a single shaft is answered even while it is closed, from its model at level 1.
    EXPECT_GT(shafts.CorridorRate(3), 0.0);
    // A number beyond the table has no shaft and gives 0.
    EXPECT_EQ(shafts.CorridorRate(7), 0.0);
    EXPECT_GT(shafts.CorridorRate(1, 10), shafts.CorridorRate(1));
    // The second argument is a number of levels ahead. Shaft 1 is at 30, so 5000 is cut to the 770
    // that remain up to 800.
    EXPECT_EQ(shafts.CorridorRate(1, 5000), shafts.CorridorRate(1, 800 - 30));
}

TEST_F(MineModelTest, TheElevatorServesTheOpenedShaftsUnlessTheSceneSaysOtherwise) {
    MineSavegame& save = AddMine();
    save.CorridorLevel = {3, 2, 0};
    const std::unique_ptr<MineModel> mine = world.Build(0);
    ElevatorModel& elevator = mine->Elevator();
    // Reads the stats at the time of the call, so the expected values differ in nothing but the
    // shaft count.
    const auto expected = [&](int32_t shafts) {
        return ElevatorTransportFormula::Compute(elevator.LoadStat().Value(),
                                                 elevator.LoadingSpeedStat().Value(),
                                                 elevator.SpeedStat().Value(), shafts);
    };
    // Without a provider from the scene, the model falls back to the number of opened shafts in
    // the savegame.
    EXPECT_EQ(elevator.OpenShaftCount(), 2);
    EXPECT_DOUBLE_EQ(elevator.TransportStat().Value(), expected(2));
    EXPECT_DOUBLE_EQ(mine->ElevatorProductionSource().Rate(), expected(2));
    // The scene may show a different number of shafts than the savegame holds; the provider steers
    // the elevator's own stat.
    mine->SetOpenShaftCountProvider([] { return 3; });
    EXPECT_DOUBLE_EQ(elevator.TransportStat().Value(), expected(3));
    // The production keeps counting the saved opened shafts.
    EXPECT_DOUBLE_EQ(mine->ElevatorProductionSource().Rate(), expected(2));
    // Opens shaft 3 in the entry. The production follows without a rebuild, because it counts the
    // saved levels when asked.
    save.CorridorLevel[2] = 1;
    EXPECT_DOUBLE_EQ(mine->ElevatorProductionSource().Rate(), expected(3));
}

TEST_F(MineModelTest, AMineWithoutASavegameEntryStaysAtItsDefaults) {
    // The world has no mines at all, so position 5 finds no entry and the model has to work
    // without one.
    const std::unique_ptr<MineModel> mine = world.Build(5);
    EXPECT_EQ(mine->Savegame(), nullptr);
    EXPECT_EQ(mine->ShaftCount(), 0);
    EXPECT_EQ(mine->Elevator().Level, 1);
    EXPECT_EQ(mine->Corridors().size(), 0u);
    // There is no entry to write to, so the call has to return without touching one.
    mine->UpdateIdleCash();
    EXPECT_EQ(mine->ComputeIdleCash(), 0.0);
}

TEST(RateMath, NotANumberCountsAsNoRate) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Both orders are checked because std::min compares with less-than, which is false for NaN: it
    // would return NaN for the first call and 5 for the second.
    EXPECT_EQ(MinRate(nan, 5.0), 0.0);
    EXPECT_EQ(MinRate(5.0, nan), 0.0);
    EXPECT_EQ(MinRate(2.0, 5.0), 2.0);
    // Zero over zero has no value and counts as 0, while a positive amount over zero stays
    // infinite.
    EXPECT_EQ(Ratio(0.0, 0.0), 0.0);
    EXPECT_TRUE(std::isinf(Ratio(1.0, 0.0)));
}

// Adds skills and collectible cards to the mine fixture. Two savegames are in play: the mines live
// in world.savegame, while the savegame member here holds the skill levels and cards that are
// handed to the composer.
struct FactorComposerTest : MineModelTest {
    SkillEntity skills;
    CollectiblesData collectibles;
    CollectibleProductionFactorsEntity cardFactors;
    SavegameData savegame;

    void SetUp() override {
        const auto skill = [](int32_t id, int32_t effect, std::vector<double> percents, int32_t target) {
            SkillEntity::Param row;
            row.id = id;
            row.effect = effect;
            // The percentages are ordered by skill level, so level 2 of skill 1 stands for 20.
            row.paramPosX = std::move(percents);
            row.paramPosY = target;
            return row;
        };
        // Skill 1 has effect 2 and reaches all three mines, skill 2 has effect 1 and reaches the
        // mine at position 1. The others must add nothing: the targets 7 and -1 match no mine,
        // skill 5 is saved at a level beyond its single percentage, and effect 5 doesn't raise
        // production.
        skills.Params = {skill(1, 2, {10, 20}, 0), skill(2, 1, {50}, 1), skill(3, 1, {70}, 7),
                         skill(4, 1, {70}, -1),    skill(5, 2, {30}, 0), skill(6, 5, {90}, 0)};
        const auto card = [](int32_t id, int32_t secondary, int32_t target) {
            CollectiblesData::Parameter row;
            row.id = id;
            row.secondaryEff = secondary;
            row.secondaryEffTar = target;
            return row;
        };
        // Secondary effect 3 applies to all the mines, effect 2 to those on the target continent.
        collectibles.Parameters = {card(0, 3, 0), card(10, 2, 1), card(20, 3, 0)};
        // A row is found by card id and level, and holds the factor for the card's area and the
        // one for its secondary effect. Card 20 is saved at level 0, which has no row, so its 9.0
        // must not appear anywhere.
        cardFactors.Params = {{0, 2, 1.5, 0, 1.1}, {10, 1, 2.0, 0, 1.3}, {20, 1, 9.0, 0, 9.0}};

        // Skill id to saved level; skill 99 has no row in the table and must be skipped.
        savegame.dicSkill = {{1, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 4}, {6, 1}, {99, 1}};
        savegame.currentCorridorCard = 0;
        savegame.currentWarehouseCard = 10;
        savegame.currentElevatorCard = 20;
        savegame.dicCollect = {{0, {0, 2, 0}}, {10, {10, 1, 0}}, {20, {20, 0, 0}}};
        // Positions 1 and 2 share continent 1. This tells a skill aimed at one mine from a card
        // aimed at a continent.
        for (int32_t continent : {0, 1, 1}) {
            AddMine().ContinentIndex = continent;
        }
    }
};

TEST_F(FactorComposerTest, ComposesResearchAndCardFactors) {
    std::vector<std::unique_ptr<MineModel>> owned;
    std::vector<MineModel*> models;
    for (int32_t i = 0; i < 3; ++i) {
        // The owned list keeps the models alive; the composer works on the plain pointers beside
        // it.
        owned.push_back(world.Build(i));
        models.push_back(owned.back().get());
    }
    // The mine factor comes from the mine's own table, so the composer must leave it as it is.
    models[2]->Factors().mineFactor = 5.0;
    models[2]->Factors().elevatorCollectibleFactor = 42.0;  // left over from an earlier card
    const ProductionFactorComposer composer(skills, collectibles, cardFactors);
    for (int run = 0; run < 2; ++run) {  // a second run starts from the reset, not from the first result
        composer.Recompute(models, savegame);
        EXPECT_DOUBLE_EQ(models[0]->Factors().skillFactor, 1.2);
        // Skill 2 adds 50 percent here but not in the next mine, although both are on the same
        // continent. Skill factors multiply: 1.2 * 1.5 = 1.8.
        EXPECT_DOUBLE_EQ(models[1]->Factors().skillFactor, 1.2 * 1.5);
        EXPECT_DOUBLE_EQ(models[2]->Factors().skillFactor, 1.2);
        for (MineModel* model : models) {
            EXPECT_EQ(model->Factors().shaftCollectibleFactor, 1.5);
            EXPECT_EQ(model->Factors().warehouseCollectibleFactor, 2.0);
            // Back to 1: the reset clears the 42 set above, and the card in the elevator's seat
            // contributes nothing.
            EXPECT_EQ(model->Factors().elevatorCollectibleFactor, 1.0);
        }
        EXPECT_DOUBLE_EQ(models[0]->Factors().collectibleBonusFactor, 1.1);
        // Card 0 gives 1.1 to each mine, and card 10 adds 1.3 on continent 1: 1.43 together.
        EXPECT_DOUBLE_EQ(models[1]->Factors().collectibleBonusFactor, 1.1 * 1.3);
        EXPECT_DOUBLE_EQ(models[2]->Factors().collectibleBonusFactor, 1.1 * 1.3);
        EXPECT_EQ(models[2]->Factors().mineFactor, 5.0);
        // The product is 8.58. The area factors 1.5 and 2.0 are not part of it, since they belong
        // to the shafts and the warehouse alone.
        EXPECT_DOUBLE_EQ(models[2]->Factors().BaseFactor(), 5.0 * 1.2 * 1.1 * 1.3);
    }
}

TEST_F(FactorComposerTest, SkipsCardsThatAreNotOwnedOrHaveNoRow) {
    std::vector<std::unique_ptr<MineModel>> owned;
    owned.push_back(world.Build(0));
    std::vector<MineModel*> models = {owned[0].get()};
    savegame.dicSkill.clear();
    // Card 0 stays in dicCollect, but with no card in the seat neither its area factor nor its
    // secondary effect may apply.
    savegame.currentCorridorCard = -1;
    savegame.dicCollect[10].Level = 3;  // no factor row for this level
    const ProductionFactorComposer composer(skills, collectibles, cardFactors);
    composer.Recompute(models, savegame);
    EXPECT_EQ(models[0]->Factors().skillFactor, 1.0);
    EXPECT_EQ(models[0]->Factors().shaftCollectibleFactor, 1.0);
    EXPECT_EQ(models[0]->Factors().warehouseCollectibleFactor, 1.0);
    // Card 0 would have brought 1.1 to this mine; without it the bonus stays neutral.
    EXPECT_EQ(models[0]->Factors().collectibleBonusFactor, 1.0);
}

}  // namespace
}  // namespace deadrock
