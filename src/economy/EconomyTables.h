/*
 * Keeps the arranged design tables of the economy in one object and hands them out by const
 * reference. The effect tables are built over the manager multipliers of the same object, so
 * member order and object identity matter here.
 */
#pragma once

#include "core/data/tables/CorridorEntity.h"
#include "core/data/tables/DesignTables.h"
#include "core/data/tables/ElevatorEntity.h"
#include "core/data/tables/ManagerEntity.h"
#include "core/data/tables/MineFactorsEntity.h"
#include "core/data/tables/WarehouseEntity.h"
#include "economy/CorridorLevelData.h"
#include "economy/ElevatorLevelData.h"
#include "economy/ElevatorManagerEffectTable.h"
#include "economy/ManagerEffectTable.h"
#include "economy/ManagerMultipliers.h"
#include "economy/MineFactorTable.h"
#include "economy/WarehouseEffectTable.h"
#include "economy/WarehouseLevelData.h"

namespace deadrock {

// The design data that the mine models read, arranged once from the design tables and shared read-only
// by every mine model. It must outlive the models built on it.
class EconomyTables {
public:
    EconomyTables(const CorridorEntity& corridors, const ElevatorEntity& elevator,
                  const WarehouseEntity& warehouse, const ManagerEntity& managers,
                  const MineFactorsEntity& mineFactors);
    explicit EconomyTables(const DesignTables& tables);
    // The elevator effect table refers to managers_ by reference, so a copied one would still
    // point into the source object. Deleting the copy operations also leaves the class without
    // moves.
    EconomyTables(const EconomyTables&) = delete;
    EconomyTables& operator=(const EconomyTables&) = delete;

    const CorridorLevelData& Corridors() const { return corridors_; }
    const ElevatorLevelData& Elevator() const { return elevator_; }
    const WarehouseLevelData& Warehouse() const { return warehouse_; }
    const ManagerMultipliers& Managers() const { return managers_; }
    const ManagerEffectTable& ShaftEffects() const { return shaftEffects_; }
    const ElevatorManagerEffectTable& ElevatorEffects() const { return elevatorEffects_; }
    const WarehouseEffectTable& WarehouseEffects() const { return warehouseEffects_; }
    const MineFactorTable& MineFactors() const { return mineFactors_; }

private:
    CorridorLevelData corridors_;
    ElevatorLevelData elevator_;
    WarehouseLevelData warehouse_;
    // Must stay above the three effect tables: members are built in declaration order, and their
    // initializers take this one. Destruction runs in reverse, so they go first.
    ManagerMultipliers managers_;
    ManagerEffectTable shaftEffects_{managers_};
    ElevatorManagerEffectTable elevatorEffects_{managers_};
    WarehouseEffectTable warehouseEffects_{managers_};
    MineFactorTable mineFactors_;
};

}  // namespace deadrock
