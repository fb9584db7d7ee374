/*
 * Builds the shared tables from single design entities or from the whole set.
 */
#include "economy/EconomyTables.h"

namespace deadrock {

EconomyTables::EconomyTables(const CorridorEntity& corridors, const ElevatorEntity& elevator,
                             const WarehouseEntity& warehouse, const ManagerEntity& managers,
                             const MineFactorsEntity& mineFactors)
    : corridors_(corridors),
      elevator_(elevator),
      warehouse_(warehouse),
      managers_(managers),
      mineFactors_(mineFactors) {}

// Delegates so that one initializer list serves both; the effect tables get managers_ through
// their in-class initializers.
EconomyTables::EconomyTables(const DesignTables& tables)
    : EconomyTables(tables.corridorEntity, tables.elevatorEntity, tables.warehouseEntity,
                    tables.managerEntity, tables.mineFactorsEntity) {}

}  // namespace deadrock
