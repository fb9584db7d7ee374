#pragma once

#include <cstdint>

namespace deadrock {

// The way from a seat (or a card) into the managers dialog of its area, through the dialog registry.
class ManagerDialogs {
public:
    ManagerDialogs() = delete;

    // The shaft managers dialog for one shaft (1-based number).
    static bool ShowShaftManagers(int32_t shaftNumber);
    // The managers dialog of the warehouse (2) or the elevator (3).
    static bool ShowAreaManagers(int32_t areaKind);
};

}  // namespace deadrock
