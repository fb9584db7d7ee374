/*
 * Groups the design tables in one struct and pairs each with its resource through a constant array
 * and a visiting template. The visitor must accept every table type, as the generic lambda in
 * LoadDesignTables does, so the tables need no common base class. The pairing is by position: the
 * array entries and the visit calls have to stay in step.
 */
#pragma once

#include <array>
#include <string_view>

#include "core/data/tables/CollectiblePartsChestsEntity.h"
#include "core/data/tables/CollectiblePartsLootTablesEntity.h"
#include "core/data/tables/CollectibleProductionFactorsEntity.h"
#include "core/data/tables/CollectiblesData.h"
#include "core/data/tables/CorridorEntity.h"
#include "core/data/tables/DailyRewardEntity.h"
#include "core/data/tables/ElevatorEntity.h"
#include "core/data/tables/ExpeditionEntity.h"
#include "core/data/tables/ItemsEntity.h"
#include "core/data/tables/ManagerEffectEntity.h"
#include "core/data/tables/ManagerEntity.h"
#include "core/data/tables/MineFactorsEntity.h"
#include "core/data/tables/SkillEntity.h"
#include "core/data/tables/WarehouseEntity.h"

namespace deadrock {

// One of each design table, in load order. Read-only once loaded.
struct DesignTables {
    // Load order comes from the calls in VisitDesignTables, not from the order of these members.
    MineFactorsEntity mineFactorsEntity;
    CorridorEntity corridorEntity;
    ElevatorEntity elevatorEntity;
    WarehouseEntity warehouseEntity;
    ManagerEntity managerEntity;
    ManagerEffectEntity managerEffectEntity;
    ItemsEntity itemsEntity;
    DailyRewardEntity dailyRewardEntity;
    SkillEntity skillEntity;
    CollectiblesData collectiblesData;
    CollectibleProductionFactorsEntity collectibleProductionFactorsEntity;
    CollectiblePartsChestsEntity collectiblePartsChestsEntity;
    CollectiblePartsLootTablesEntity collectiblePartsLootTablesEntity;
    ExpeditionEntity expeditionEntity;
};

// A table's class name and the packaged resource it is loaded from.
struct DesignTableResource {
    // Names the table in the missing-resource message of LoadDesignTables; it does not select the
    // table.
    std::string_view table;
    // Handed to the resource loader and repeated in parentheses at the end of an error line.
    std::string_view resourcePath;
};

// The fourteen tables in load order. The resource file is the path plus ".csv".
inline constexpr std::array<DesignTableResource, 14> kDesignTableResources = {{
    {"MineFactorsEntity", "Data/Mine"},
    {"CorridorEntity", "Data/Corridor"},
    {"ElevatorEntity", "Data/Elevator"},
    {"WarehouseEntity", "Data/Warehouse"},
    {"ManagerEntity", "Data/Manager"},
    {"ManagerEffectEntity", "Data/ManagerEffect"},
    {"ItemsEntity", "Data/Item"},
    {"DailyRewardEntity", "Data/ItemDailyReward"},
    {"SkillEntity", "Data/Skill"},
    {"CollectiblesData", "Data/Collectible"},
    {"CollectibleProductionFactorsEntity", "Data/CollectibleProduct"},
    {"CollectiblePartsChestsEntity", "Data/CollectibleChest"},
    {"CollectiblePartsLootTablesEntity", "Data/CollectibleLootTable"},
    {"ExpeditionEntity", "Data/Expedition"},
}};

// Calls visit(resource, table) for every table of `tables` in load order, where resource is the
// table's entry of kDesignTableResources. Works on const and non-const DesignTables.
template <class Tables, class Visitor>
void VisitDesignTables(Tables& tables, Visitor&& visit) {
    // Index and member must agree in each call, as nothing checks the pair: index 1 goes with
    // corridorEntity because entry 1 is "Data/Corridor". A wrong index would feed one table the
    // text of another.
    visit(kDesignTableResources[0], tables.mineFactorsEntity);
    visit(kDesignTableResources[1], tables.corridorEntity);
    visit(kDesignTableResources[2], tables.elevatorEntity);
    visit(kDesignTableResources[3], tables.warehouseEntity);
    visit(kDesignTableResources[4], tables.managerEntity);
    visit(kDesignTableResources[5], tables.managerEffectEntity);
    visit(kDesignTableResources[6], tables.itemsEntity);
    visit(kDesignTableResources[7], tables.dailyRewardEntity);
    visit(kDesignTableResources[8], tables.skillEntity);
    visit(kDesignTableResources[9], tables.collectiblesData);
    visit(kDesignTableResources[10], tables.collectibleProductionFactorsEntity);
    visit(kDesignTableResources[11], tables.collectiblePartsChestsEntity);
    visit(kDesignTableResources[12], tables.collectiblePartsLootTablesEntity);
    // Index 13 is the last of the 14 entries. A table that has a member but no call here would
    // stay empty without any error being reported.
    visit(kDesignTableResources[13], tables.expeditionEntity);
}

}  // namespace deadrock
