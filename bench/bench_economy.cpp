// The economy queries that run every frame or on every cash change, on tables of the shipped size:
// 30 shafts of 800 levels, elevator and warehouse of 2400 levels, 15 mines.

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/data/save/MineSavegame.h"
#include "core/data/save/SavegameData.h"
#include "economy/EconomyTables.h"
#include "economy/MineModel.h"
#include "economy/ProductionFactorComposer.h"
#include "economy/ResearchScales.h"

namespace deadrock {
namespace {

// Sets both the number of tiers in the corridor table and the shafts opened in each saved mine.
// The two have to agree, so that every open shaft has its rows.
constexpr int32_t kShafts = 30;
constexpr int32_t kMines = 15;

// Yields 30 * 800 = 24000 rows, ordered by tier and then by level. Each tier starts the power 20
// steps further on, so tier 2 at level 1 has the same third column as tier 1 at level 21 (exponent
// 41). The divisions by 100 and 200 are integer divisions and give steps: level 250 yields 1 + 2 =
// 3 and 2 + 1 = 3. Every 25th level carries true and 5.0, the others false and 0.0.
CorridorEntity Corridors() {
    CorridorEntity table;
    for (int32_t tier = 1; tier <= kShafts; ++tier) {
        for (int32_t level = 1; level <= 800; ++level) {
            table.Params.push_back({tier, level, 10.0 * std::pow(1.09, level + 20 * tier), 1 + level / 100,
                                    5.0 * level * tier, 12.0 * level * tier, 2 + level / 200, level % 25 == 0,
                                    level % 25 == 0 ? 5.0 : 0.0});
        }
    }
    return table;
}

// Here the third column grows smoothly, since 600.0 makes it a floating-point division: level 300
// gives 1.5. The power stays far inside the range of a double, with 1.03 to the 2400th being
// around 6e30.
ElevatorEntity Elevator() {
    ElevatorEntity table;
    for (int32_t level = 1; level <= 2400; ++level) {
        table.Params.push_back({level, 50.0 * std::pow(1.03, level), 1.0 + level / 600.0, 100.0 * level,
                                40.0 * level, level % 50 == 0, level % 50 == 0 ? 10.0 : 0.0});
    }
    return table;
}

// Unlike the elevator's, the divisions here are between integers, so the columns move in steps:
// level / 400 is 0 up to level 399 and 6 at level 2400, which makes the third column run from 1 to
// 7.
WarehouseEntity Warehouse() {
    WarehouseEntity table;
    for (int32_t level = 1; level <= 2400; ++level) {
        table.Params.push_back({level, 60.0 * std::pow(1.03, level), 1 + level / 400, 150.0 * level,
                                2 + level / 600, 60.0 * level, level % 50 == 0,
                                level % 50 == 0 ? 10.0 : 0.0});
    }
    return table;
}

// The two remainders spread the 48 ids over 16 and 3 values: id 17 gets 1 + 1 = 2 and 1 + 2 = 3.
// Since 16 and 3 share no factor, each of the 48 pairs occurs exactly once.
ManagerEntity Managers() {
    ManagerEntity table;
    for (int32_t id = 0; id < 48; ++id) {
        table.Params.push_back({id, "M", 1, 1 + id % 16, 1 + id % 3, 1.5, 30.0, 600.0});
    }
    return table;
}

// Fifty rows, ten prestige steps for each of five numbers. The number is the outer loop although
// prestige comes first in the row.
MineFactorsEntity MineFactors() {
    MineFactorsEntity table;
    for (int32_t number = 0; number < 5; ++number) {
        for (int32_t prestige = 0; prestige < 10; ++prestige) {
            table.Params.push_back({prestige, number, 1e6, 1.0 + prestige, 10.0});
        }
    }
    return table;
}

// Fifteen late-game mines, every shaft opened and every area managed.
struct World {
    // Levels differ slightly between mines and shafts, so the mines are not copies of each other:
    // mine 7 is continent 1, mine 2, with the elevator at 1207, the warehouse at 1107 and shafts
    // from 401 to 430.
    World() : tables(Corridors(), Elevator(), Warehouse(), Managers(), MineFactors()) {
        for (int32_t i = 0; i < kMines; ++i) {
            MineSavegame save;
            save.ContinentIndex = i / 5;
            save.MineIndex = i % 5;
            save.ElevatorLevel = 1200 + i;
            save.GroundLevel = 1100 + i;
            for (int32_t shaft = 1; shaft <= kShafts; ++shaft) {
                save.CorridorLevel.push_back(400 + shaft);
                save.CorridorCurrentManager[shaft] = shaft;
            }
            save.ElevatorManagerDictionary[0] = {};
            save.ElevatorCurrentManager = 0;
            save.GroundManagerDictionary[0] = {};
            save.GroundCurrentManager = 0;
            savegame.mines.push_back(save);
        }
    }

    // The returned function captures this, so the World must stay at its address for as long as
    // any model uses it. An index outside the list gives null. The test for negative values has to
    // come before the cast, because -1 as size_t would be a huge number. The pointer goes into a
    // vector, so adding mines to the savegame later can leave earlier results dangling.
    MineModel::SavegameLookup Lookup() {
        return [this](int32_t index) -> MineSavegame* {
            return index >= 0 && static_cast<size_t>(index) < savegame.mines.size()
                       ? &savegame.mines[static_cast<size_t>(index)]
                       : nullptr;
        };
    }

    // All models are given the tables, the scales and the savegame of this one World; the caller
    // owns the models and must drop them before the World goes.
    std::vector<std::unique_ptr<MineModel>> BuildMines() {
        std::vector<std::unique_ptr<MineModel>> mines;
        for (int32_t i = 0; i < kMines; ++i) {
            mines.push_back(std::make_unique<MineModel>(i, tables, scales, Lookup()));
        }
        return mines;
    }

    EconomyTables tables;
    ResearchScales scales;
    SavegameData savegame;
};

// Built on the first call and kept until the process ends, so the 24000-row tables are made once
// for all benchmarks. The state is shared as well: what one benchmark writes to the savegame is
// still there for the next. Callers fetch it before their timing loop, which keeps the
// construction out of the results.
World& SharedWorld() {
    static World world;
    return world;
}

// The raw tables are generated up front, since their many pow calls would otherwise be measured
// too. What is timed is constructing and destroying EconomyTables from them.
void BM_BuildTables(benchmark::State& state) {
    const CorridorEntity corridors = Corridors();
    const ElevatorEntity elevator = Elevator();
    const WarehouseEntity warehouse = Warehouse();
    const ManagerEntity managers = Managers();
    const MineFactorsEntity mineFactors = MineFactors();
    for (auto _ : state) {
        EconomyTables tables(corridors, elevator, warehouse, managers, mineFactors);
        benchmark::DoNotOptimize(&tables);
    }
}
BENCHMARK(BM_BuildTables)->Unit(benchmark::kMillisecond);

// The vector lives inside the loop, so each iteration also pays for destroying its fifteen models.
void BM_BuildFifteenMines(benchmark::State& state) {
    World& world = SharedWorld();
    for (auto _ : state) {
        auto mines = world.BuildMines();
        benchmark::DoNotOptimize(mines.data());
    }
}
BENCHMARK(BM_BuildFifteenMines)->Unit(benchmark::kMicrosecond);

void BM_LevelsAffordableFromLevelOne(benchmark::State& state) {
    World& world = SharedWorld();
    MineModel mine(0, world.tables, world.scales, world.Lookup());
    // Overrides the saved level of 1200, so the query starts at the bottom of the table with
    // nearly all 2400 levels ahead of it.
    mine.Elevator().Level = 1;
    double cash = 1e12;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mine.Elevator().LevelsAffordable(cash));
        // A tiny growth gives each call a new amount without really changing the work: after a
        // million iterations the cash is only about 1.1 times the start.
        cash *= 1.0000001;
    }
}
BENCHMARK(BM_LevelsAffordableFromLevelOne);

// What every "cash changed" does: each of the 32 areas' buttons asks how many levels the cash buys and
// the price of the next one.
void BM_CashChangedRefresh(benchmark::State& state) {
    World& world = SharedWorld();
    MineModel mine(0, world.tables, world.scales, world.Lookup());
    const double cash = 1e30;
    for (auto _ : state) {
        int32_t levels = 0;
        double prices = 0.0;
        for (int32_t shaft = 1; shaft <= kShafts; ++shaft) {
            // Shafts are counted from 1. The result is used without a null check because the
            // shared savegame has all 30 shafts open.
            const CorridorModel* model = mine.GetCorridor(shaft);
            levels += model->LevelsAffordable(cash);
            prices += model->UpgradeCostStat().ValueAfterLevels(1);
        }
        levels += mine.Elevator().LevelsAffordable(cash) + mine.Warehouse().LevelsAffordable(cash);
        prices += mine.Elevator().UpgradeCostStat().ValueAfterLevels(1) +
                  mine.Warehouse().UpgradeCostStat().ValueAfterLevels(1);
        benchmark::DoNotOptimize(levels);
        benchmark::DoNotOptimize(prices);
    }
}
BENCHMARK(BM_CashChangedRefresh);

// One frame of the shaft upgrade dialog in MAX mode: the count, the price, every stat now and after.
void BM_UpgradeDialogFrameAtMax(benchmark::State& state) {
    World& world = SharedWorld();
    MineModel mine(0, world.tables, world.scales, world.Lookup());
    // Shaft 12 of mine 0 stands at level 400 + 12 = 412. The miners and the effect bonus are set
    // before the loop, so the timed part only reads from the model.
    CorridorModel& shaft = *mine.GetCorridor(12);
    for (int32_t i = 0; i < 5; ++i) {
        shaft.AddMiner();
    }
    shaft.SetEffectBonus(8, 7);
    const double cash = 1e40;
    for (auto _ : state) {
        // At least one level, so that with too little cash the values for the next level are still
        // computed.
        const int32_t count = std::max(shaft.LevelsAffordable(cash), 1);
        // Everything is summed into one number and handed to DoNotOptimize; a query whose result
        // went nowhere could be dropped by the compiler.
        double shown = shaft.UpgradeCostStat().ValueAfterLevels(count);
        shown += shaft.ProductionStat().Value() + shaft.ProductionStat().ValueAfterLevels(count);
        shown += shaft.LoadStat().Value() + shaft.LoadStat().ValueAfterLevels(count) +
                 shaft.LoadStat().EffectBonus();
        shown += shaft.MiningSpeedStat().Value() + shaft.MiningSpeedStat().ValueAfterLevels(count) +
                 shaft.MiningSpeedStat().EffectBonus();
        shown += shaft.WalkingSpeedStat().Value() + shaft.WalkingSpeedStat().ValueAfterLevels(count) +
                 shaft.WalkingSpeedStat().EffectBonus();
        shown += shaft.WorkerCountStat().Value() + shaft.WorkerCountStat().ValueAfterLevels(count);
        shown += shaft.NextMilestone() + shaft.NextMilestoneReward() + shaft.MilestoneProgress();
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(BM_UpgradeDialogFrameAtMax);

// The models are built once and reused, so the loop holds only the update itself, fifteen calls
// per iteration.
void BM_UpdateIdleCashFifteenMines(benchmark::State& state) {
    World& world = SharedWorld();
    auto mines = world.BuildMines();
    for (auto _ : state) {
        for (auto& mine : mines) {
            mine->UpdateIdleCash();
        }
        benchmark::DoNotOptimize(world.savegame.mines.front().IdleCash);
    }
}
BENCHMARK(BM_UpdateIdleCashFifteenMines)->Unit(benchmark::kMicrosecond);

void BM_RecomputeProductionFactorsFifteenMines(benchmark::State& state) {
    World& world = SharedWorld();
    auto mines = world.BuildMines();
    // Plain pointers for Recompute, without ownership; the vector of unique_ptr above has to live
    // through the loop.
    std::vector<MineModel*> models;
    for (auto& mine : mines) {
        models.push_back(mine.get());
    }
    SkillEntity skills;
    // Sixty skills over fifteen values of id % kMines put four on each. Skill 17 gets 17 % 15 = 2
    // there and level 1 + 17 % 5 = 3 in the savegame. The entries go into the shared World under
    // fixed keys, so running this function again overwrites them with the same values instead of
    // adding more.
    for (int32_t id = 0; id < 60; ++id) {
        skills.Params.push_back(
            {id, 0, 1 + id % 2, id % 3, 5, 10, {5, 10, 15, 20, 25}, id % kMines, {1, 2, 3, 4}});
        world.savegame.dicSkill[id] = 1 + id % 5;
    }
    CollectiblesData collectibles;
    CollectibleProductionFactorsEntity cardFactors;
    // Thirty cards with ten levels each make 300 factor rows, and the savegame holds an entry for
    // every card.
    for (int32_t id = 0; id < 30; ++id) {
        collectibles.Parameters.push_back({id, 0, id % 4, 0, 10, true, 2 + id % 2, id % 3});
        for (int32_t level = 1; level <= 10; ++level) {
            cardFactors.Params.push_back({id, level, 1.0 + level / 10.0, level * 5, 1.0 + level / 100.0});
        }
        world.savegame.dicCollect[id] = {id, 3, 0};
    }
    // Created once from the three tables above, which are declared earlier and therefore outlive
    // it. The loop times Recompute alone.
    const ProductionFactorComposer composer(skills, collectibles, cardFactors);
    for (auto _ : state) {
        composer.Recompute(models, world.savegame);
        benchmark::DoNotOptimize(models.front()->Factors().skillFactor);
    }
}
BENCHMARK(BM_RecomputeProductionFactorsFifteenMines)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace deadrock
