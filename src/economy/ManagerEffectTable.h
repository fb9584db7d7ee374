#pragma once

#include <cstdint>

#include "economy/ManagerMultipliers.h"

namespace deadrock {

// Turns (effect kind, manager id) into the multipliers of the mine shafts' stats: the manager's
// multiValue for the query of its kind, exactly 1 for every other query.
class ManagerEffectTable {
public:
    explicit ManagerEffectTable(const ManagerMultipliers& managers) : managers_(managers) {}

    double MiningSpeedMultiplier(int32_t kind, int32_t managerId) const {
        return managers_.For(8, kind, managerId);
    }
    double CostMultiplier(int32_t kind, int32_t managerId) const {
        return managers_.For(10, kind, managerId);
    }
    double WalkingSpeedMultiplier(int32_t kind, int32_t managerId) const {
        return managers_.For(9, kind, managerId);
    }
    // No manager kind changes the miners' load.
    double LoadMultiplier(int32_t, int32_t) const { return 1.0; }

private:
    const ManagerMultipliers& managers_;
};

}  // namespace deadrock
