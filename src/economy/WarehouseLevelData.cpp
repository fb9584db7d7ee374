#include "economy/WarehouseLevelData.h"

#include "economy/LevelRows.h"

namespace deadrock {

namespace {

std::vector<const WarehouseEntity::Param*> Arrange(const WarehouseEntity& table) {
    std::vector<const WarehouseEntity::Param*> rows;
    rows.reserve(table.Params.size());
    for (const WarehouseEntity::Param& row : table.Params) {
        rows.push_back(&row);
    }
    return ArrangeByLevel(rows, WarehouseLevelData::kMaxLevel);
}

LevelSeries MakeSeries(const std::vector<const WarehouseEntity::Param*>& rows) {
    std::vector<LevelSeries::Row> series;
    series.reserve(rows.size());
    for (const WarehouseEntity::Param* row : rows) {
        series.push_back({row->cost, row->reward, row->nextUpdate});
    }
    return LevelSeries(series);
}

}  // namespace

WarehouseLevelData::WarehouseLevelData(const WarehouseEntity& table) {
    const std::vector<const WarehouseEntity::Param*> rows = Arrange(table);
    levels_ = MakeSeries(rows);
    for (const WarehouseEntity::Param* row : rows) {
        workers_.push_back(row->workers);
        capacity_.push_back(row->capacity);
        walkingSpeed_.push_back(row->walkingSpeed);
        loadingSpeed_.push_back(row->loadingSpeed);
    }
    if (!rows.empty()) {
        workers_[0] = workers_[1];
        capacity_[0] = capacity_[1];
        walkingSpeed_[0] = walkingSpeed_[1];
        loadingSpeed_[0] = loadingSpeed_[1];
    }
}

}  // namespace deadrock
