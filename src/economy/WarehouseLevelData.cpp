/*
 * Splits the warehouse design table into one array per column. The arrays come from the same row
 * list, so one index from the level series addresses the same level in each.
 */
#include "economy/WarehouseLevelData.h"

#include "economy/LevelRows.h"

namespace deadrock {

WarehouseLevelData::WarehouseLevelData(const WarehouseEntity& table) {
    const std::vector<const WarehouseEntity::Param*> rows = ArrangeTableByLevel(table.Params, kMaxLevel);
    levels_ = SeriesOf(rows);
    workers_ = ColumnOf(rows, &WarehouseEntity::Param::workers);
    capacity_ = ColumnOf(rows, &WarehouseEntity::Param::capacity);
    walkingSpeed_ = ColumnOf(rows, &WarehouseEntity::Param::walkingSpeed);
    loadingSpeed_ = ColumnOf(rows, &WarehouseEntity::Param::loadingSpeed);
}

}  // namespace deadrock
