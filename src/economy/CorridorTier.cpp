#include "economy/CorridorTier.h"

namespace deadrock {

namespace {

LevelSeries MakeSeries(const std::vector<const CorridorEntity::Param*>& rows) {
    std::vector<LevelSeries::Row> series;
    series.reserve(rows.size());
    for (const CorridorEntity::Param* row : rows) {
        series.push_back({row->cost, row->reward, row->nextUpdate});
    }
    return LevelSeries(series);
}

}  // namespace

CorridorTier::CorridorTier(const std::vector<const CorridorEntity::Param*>& rows)
    : levels_(MakeSeries(rows)) {
    for (const CorridorEntity::Param* row : rows) {
        workers_.push_back(row->workers);
        gainPerSec_.push_back(row->gainPerSec);
        capacity_.push_back(row->capacity);
        walkingSpeed_.push_back(row->walkingSpeed);
    }
    if (!rows.empty()) {
        workers_[0] = workers_[1];
        gainPerSec_[0] = gainPerSec_[1];
        capacity_[0] = capacity_[1];
        walkingSpeed_[0] = walkingSpeed_[1];
    }
}

}  // namespace deadrock
