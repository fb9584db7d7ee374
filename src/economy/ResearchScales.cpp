/*
 * Converts research percentages, keyed by effect kind, into the scales that strengthen manager
 * effects. Raising kinds go through RaiseScale and discounts through CostScale, and both treat a
 * missing or non-finite percentage as 0, which gives a scale of 1.
 */
#include "economy/ResearchScales.h"

#include <algorithm>
#include <cmath>

namespace deadrock {

namespace {

double Percent(const std::map<int32_t, double>& percentByKind, int32_t kind) {
    const auto it = percentByKind.find(kind);
    if (it == percentByKind.end() || !std::isfinite(it->second)) {
        return 0.0;
    }
    return it->second;
}

double RaiseScale(const std::map<int32_t, double>& percentByKind, int32_t kind) {
    // 25 gives 1.25, and anything below -100 stops at 0 instead of turning negative.
    return std::max(0.0, 1.0 + Percent(percentByKind, kind) / 100.0);
}

// A research discount never goes past 100 % and never turns into a surcharge.
double CostScale(const std::map<int32_t, double>& percentByKind, int32_t kind) {
    // 30 gives 0.7, 120 stops at 0 and -10 stops at 1.
    return std::clamp(1.0 - Percent(percentByKind, kind) / 100.0, 0.0, 1.0);
}

}  // namespace

void ResearchScales::Reset() {
    Shafts = GlobalMultipliers{};
    Elevator = ElevatorEffectScales{};
    Warehouse = WarehouseEffectScales{};
}

// Each scale is overwritten, not accumulated, so the map has to hold the full percentage per kind,
// and a kind left out returns to 1.
void ResearchScales::ApplyEffectScales(const std::map<int32_t, double>& percentByKind) {
    Warehouse.WalkingSpeedScale = RaiseScale(percentByKind, 1);
    Warehouse.CostScale = CostScale(percentByKind, 3);
    Warehouse.LoadingSpeedScale = RaiseScale(percentByKind, 4);
    Warehouse.LoadScale = RaiseScale(percentByKind, 5);
    // Kinds 8, 9 and 10 are the numbers ManagerEffectTable queries for the same shaft stats, so
    // the two have to change together.
    Shafts.MiningSpeedScale = RaiseScale(percentByKind, 8);
    Shafts.WalkingSpeedScale = RaiseScale(percentByKind, 9);
    Shafts.CostScale = CostScale(percentByKind, 10);
    Elevator.SpeedScale = RaiseScale(percentByKind, 11);
    Elevator.LoadScale = RaiseScale(percentByKind, 12);
    Elevator.LoadingSpeedScale = RaiseScale(percentByKind, 13);
    Elevator.CostScale = CostScale(percentByKind, 16);
    // The shafts' capacity scales have no research kind and stay as they are.
}

}  // namespace deadrock
