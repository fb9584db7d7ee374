/*
 * Splits one tier's level-ordered rows into parallel columns that share the index of levels_;
 * without rows, each column still holds one zero entry.
 */
#include "economy/CorridorTier.h"

#include "economy/LevelRows.h"

namespace deadrock {

CorridorTier::CorridorTier(const std::vector<const CorridorEntity::Param*>& rows)
    : levels_(SeriesOf(rows)),
      workers_(ColumnOf(rows, &CorridorEntity::Param::workers)),
      gainPerSec_(ColumnOf(rows, &CorridorEntity::Param::gainPerSec)),
      capacity_(ColumnOf(rows, &CorridorEntity::Param::capacity)),
      walkingSpeed_(ColumnOf(rows, &CorridorEntity::Param::walkingSpeed)) {}

}  // namespace deadrock
