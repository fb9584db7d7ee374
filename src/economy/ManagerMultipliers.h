#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/data/tables/ManagerEntity.h"

namespace deadrock {

// The effect strength (`multiValue`) of every manager, by manager id (the row's position in the manager
// table). Shared, read-only, by the three areas' effect tables.
class ManagerMultipliers {
public:
    ManagerMultipliers() = default;
    explicit ManagerMultipliers(const ManagerEntity& managers);
    explicit ManagerMultipliers(std::vector<double> multiValues);

    // The multiplier that a manager of effect `kind` gives a stat of effect `statKind`: the manager's
    // multiValue when the kinds match, else exactly 1. An id without a row, or a multiValue that is
    // negative or not finite, also gives 1.
    double For(int32_t statKind, int32_t kind, int32_t managerId) const;

    std::size_t Count() const { return multiValues_.size(); }

private:
    std::vector<double> multiValues_;
};

}  // namespace deadrock
