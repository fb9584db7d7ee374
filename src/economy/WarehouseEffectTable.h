#pragma once

#include <cstdint>

#include "economy/ManagerMultipliers.h"

namespace deadrock {

// Turns (effect kind, manager id) into the multipliers of the warehouse's stats: the manager's
// multiValue for the query of its kind, exactly 1 for every other query.
class WarehouseEffectTable {
public:
    explicit WarehouseEffectTable(const ManagerMultipliers& managers) : managers_(managers) {}

    double WalkingSpeedMultiplier(int32_t kind, int32_t managerId) const {
        return managers_.For(1, kind, managerId);
    }
    double CostMultiplier(int32_t kind, int32_t managerId) const { return managers_.For(3, kind, managerId); }
    double LoadingSpeedMultiplier(int32_t kind, int32_t managerId) const {
        return managers_.For(4, kind, managerId);
    }
    double LoadMultiplier(int32_t kind, int32_t managerId) const { return managers_.For(5, kind, managerId); }

private:
    const ManagerMultipliers& managers_;
};

}  // namespace deadrock
