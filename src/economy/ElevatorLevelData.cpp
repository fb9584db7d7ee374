/*
 * Arranges the elevator rows by level and cuts the series and columns from that one list, so one
 * index fits them all.
 */
#include "economy/ElevatorLevelData.h"

#include "economy/LevelRows.h"

namespace deadrock {

ElevatorLevelData::ElevatorLevelData(const ElevatorEntity& table) {
    const std::vector<const ElevatorEntity::Param*> rows = ArrangeTableByLevel(table.Params, kMaxLevel);
    levels_ = SeriesOf(rows);
    speed_ = ColumnOf(rows, &ElevatorEntity::Param::speed);
    capacity_ = ColumnOf(rows, &ElevatorEntity::Param::capacity);
    loadingSpeed_ = ColumnOf(rows, &ElevatorEntity::Param::loadingSpeed);
}

}  // namespace deadrock
