/*
 * Keeps one multiValue per manager row, in row order, and answers the neutral 1.0 whenever a
 * manager does not apply to the stat asked for.
 */
#include "economy/ManagerMultipliers.h"

#include <cmath>
#include <utility>

namespace deadrock {

ManagerMultipliers::ManagerMultipliers(const ManagerEntity& managers) {
    multiValues_.reserve(managers.Params.size());
    for (const ManagerEntity::Param& row : managers.Params) {
        multiValues_.push_back(row.multiValue);
    }
}

ManagerMultipliers::ManagerMultipliers(std::vector<double> multiValues)
    : multiValues_(std::move(multiValues)) {}

double ManagerMultipliers::For(int32_t statKind, int32_t kind, int32_t managerId) const {
    if (kind != statKind || managerId < 0 || static_cast<size_t>(managerId) >= multiValues_.size()) {
        return 1.0;
    }
    const double value = multiValues_[static_cast<size_t>(managerId)];
    // Checked on reading, since both constructors store values unfiltered. A multiValue of 0 is
    // valid and brings the stat to 0.
    return std::isfinite(value) && value >= 0.0 ? value : 1.0;
}

}  // namespace deadrock
