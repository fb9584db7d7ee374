#include "economy/ElevatorLevelData.h"

#include "economy/LevelRows.h"

namespace deadrock {

namespace {

std::vector<const ElevatorEntity::Param*> Arrange(const ElevatorEntity& table) {
    std::vector<const ElevatorEntity::Param*> rows;
    rows.reserve(table.Params.size());
    for (const ElevatorEntity::Param& row : table.Params) {
        rows.push_back(&row);
    }
    return ArrangeByLevel(rows, ElevatorLevelData::kMaxLevel);
}

LevelSeries MakeSeries(const std::vector<const ElevatorEntity::Param*>& rows) {
    std::vector<LevelSeries::Row> series;
    series.reserve(rows.size());
    for (const ElevatorEntity::Param* row : rows) {
        series.push_back({row->cost, row->reward, row->nextUpdate});
    }
    return LevelSeries(series);
}

}  // namespace

ElevatorLevelData::ElevatorLevelData(const ElevatorEntity& table) {
    const std::vector<const ElevatorEntity::Param*> rows = Arrange(table);
    levels_ = MakeSeries(rows);
    for (const ElevatorEntity::Param* row : rows) {
        speed_.push_back(row->speed);
        capacity_.push_back(row->capacity);
        loadingSpeed_.push_back(row->loadingSpeed);
    }
    if (!rows.empty()) {
        speed_[0] = speed_[1];
        capacity_[0] = capacity_[1];
        loadingSpeed_[0] = loadingSpeed_[1];
    }
}

}  // namespace deadrock
