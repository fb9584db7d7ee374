#pragma once

#include <cstdint>

#include "economy/ManagerMultipliers.h"

namespace deadrock {

// Turns (effect kind, manager id) into the multipliers of the elevator's stats: the manager's
// multiValue for the query of its kind, exactly 1 for every other query.
class ElevatorManagerEffectTable {
public:
    explicit ElevatorManagerEffectTable(const ManagerMultipliers& managers) : managers_(managers) {}

    double SpeedMultiplier(int32_t kind, int32_t managerId) const {
        return managers_.For(11, kind, managerId);
    }
    double CostMultiplier(int32_t kind, int32_t managerId) const {
        return managers_.For(16, kind, managerId);
    }
    double LoadingSpeedMultiplier(int32_t kind, int32_t managerId) const {
        return managers_.For(13, kind, managerId);
    }
    double LoadMultiplier(int32_t kind, int32_t managerId) const {
        return managers_.For(12, kind, managerId);
    }

private:
    const ManagerMultipliers& managers_;
};

}  // namespace deadrock
