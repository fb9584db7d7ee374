/*
 * Builds economy tables row by row from simple formulas and bundles them with research scales and
 * a savegame, from which mine models are made. A test picks the table sizes, may change the
 * generated rows through a callback, and passes the tables to EconomyWorld. It then adds savegame
 * entries and calls Build with the position of one. Models go on reading that savegame after
 * Build, so the world has to outlive them.
 */
#pragma once

// Small design tables built in code, so that each test shows the numbers it relies on.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/data/save/MineSavegame.h"
#include "core/data/save/SavegameData.h"
#include "core/data/tables/CorridorEntity.h"
#include "core/data/tables/ElevatorEntity.h"
#include "core/data/tables/ManagerEntity.h"
#include "core/data/tables/MineFactorsEntity.h"
#include "core/data/tables/WarehouseEntity.h"
#include "economy/EconomyTables.h"
#include "economy/MineModel.h"
#include "economy/ResearchScales.h"

namespace deadrock::testing {

// Default rows: costs that rise with the level, a milestone every 25 levels and at the top.
inline CorridorEntity MakeCorridors(int32_t tiers, int32_t levels,
                                    const std::function<void(CorridorEntity::Param&)>& adjust = {}) {
    CorridorEntity table;
    for (int32_t tier = 1; tier <= tiers; ++tier) {
        for (int32_t level = 1; level <= levels; ++level) {
            CorridorEntity::Param row;
            row.tier = tier;
            row.level = level;
            row.cost = 10.0 * tier * level;
            // Integer division: one worker up to level 99, two from level 100, nine at level 800.
            row.workers = 1 + level / 100;
            row.gainPerSec = 5.0 * level;
            row.capacity = 10.0 * level;
            row.walkingSpeed = 2;
            row.nextUpdate = level % 25 == 0 || level == levels;
            row.reward = row.nextUpdate ? 5.0 : 0.0;
            // An empty std::function tests false, so the default argument leaves the row alone.
            // The callback runs after the defaults are set and can override them. The reward has
            // by then been derived from nextUpdate, so a callback that changes nextUpdate must set
            // the reward too if the two are to agree.
            if (adjust) {
                adjust(row);
            }
            table.Params.push_back(row);
        }
    }
    return table;
}

inline ElevatorEntity MakeElevator(int32_t levels,
                                   const std::function<void(ElevatorEntity::Param&)>& adjust = {}) {
    ElevatorEntity table;
    for (int32_t level = 1; level <= levels; ++level) {
        ElevatorEntity::Param row;
        row.level = level;
        row.cost = 20.0 * level;
        // Dividing by 100.0 keeps the fraction: level 50 gives 1.5, where an integer division
        // would give 1.
        row.speed = 1.0 + level / 100.0;
        row.capacity = 50.0 * level;
        row.loadingSpeed = 25.0 * level;
        // The last row is a milestone even off the step of 50: a table of 10 levels has its single
        // milestone at level 10.
        row.nextUpdate = level % 50 == 0 || level == levels;
        row.reward = row.nextUpdate ? 10.0 : 0.0;
        if (adjust) {
            adjust(row);
        }
        table.Params.push_back(row);
    }
    return table;
}

inline WarehouseEntity MakeWarehouse(int32_t levels,
                                     const std::function<void(WarehouseEntity::Param&)>& adjust = {}) {
    WarehouseEntity table;
    for (int32_t level = 1; level <= levels; ++level) {
        WarehouseEntity::Param row;
        row.level = level;
        row.cost = 30.0 * level;
        row.workers = 1 + level / 200;
        row.capacity = 100.0 * level;
        row.walkingSpeed = 2;
        row.loadingSpeed = 50.0 * level;
        row.nextUpdate = level % 50 == 0 || level == levels;
        row.reward = row.nextUpdate ? 10.0 : 0.0;
        if (adjust) {
            adjust(row);
        }
        table.Params.push_back(row);
    }
    return table;
}

// Managers by id: effect kind and multiValue of each.
inline ManagerEntity MakeManagers(const std::vector<std::pair<int32_t, double>>& kindAndMultiplier) {
    ManagerEntity table;
    for (size_t id = 0; id < kindAndMultiplier.size(); ++id) {
        ManagerEntity::Param row;
        // The id is the position in the list, so a test names a manager by counting entries from
        // 0.
        row.id = static_cast<int32_t>(id);
        row.effect = kindAndMultiplier[id].first;
        row.multiValue = kindAndMultiplier[id].second;
        table.Params.push_back(row);
    }
    return table;
}

inline MineFactorsEntity MakeMineFactors(const std::vector<MineFactorsEntity::Param>& rows) {
    MineFactorsEntity table;
    // Order and duplicates are kept, which matters when two rows cover the same mine.
    table.Params = rows;
    return table;
}

// The tables, research scales and savegame entries that mine models are built on.
struct EconomyWorld {
    EconomyWorld(const CorridorEntity& corridors, const ElevatorEntity& elevator,
                 const WarehouseEntity& warehouse, const ManagerEntity& managers = {},
                 const MineFactorsEntity& mineFactors = {})
        : tables(corridors, elevator, warehouse, managers, mineFactors) {}

    std::unique_ptr<MineModel> Build(int32_t position) {
        return std::make_unique<MineModel>(position, tables, scales, MineModel::LookupIn(savegame));
    }

    EconomyTables tables;
    ResearchScales scales;
    SavegameData savegame;
    // An alias for the list inside savegame, not a copy: the first entry appended here is the one
    // Build(0) uses.
    std::vector<MineSavegame>& mines = savegame.mines;
};

}  // namespace deadrock::testing
