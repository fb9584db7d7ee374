#pragma once

#include <cstdint>
#include <map>

namespace deadrock {

// How much the research laboratory strengthens each manager effect, per area and stat. Every scale is 1
// until research sets it; the cost scales lie in [0, 1], the others are at least 0.
struct GlobalMultipliers {  // the mine shafts
    double MiningSpeedScale = 1.0;
    double WalkingSpeedScale = 1.0;
    double CostScale = 1.0;
    double CapacityExtraScale = 1.0;
    double CapacityScale = 1.0;
};

struct ElevatorEffectScales {
    double CostScale = 1.0;
    double LoadingSpeedScale = 1.0;
    double SpeedScale = 1.0;
    double LoadScale = 1.0;
};

struct WarehouseEffectScales {
    double CostScale = 1.0;
    double LoadingSpeedScale = 1.0;
    double WalkingSpeedScale = 1.0;
    double LoadScale = 1.0;
};

// The one set of research scales that every mine model reads on each evaluation.
class ResearchScales {
public:
    GlobalMultipliers Shafts;
    ElevatorEffectScales Elevator;
    WarehouseEffectScales Warehouse;

    // Every scale back to 1.
    void Reset();

    // Sets every scale from the summed research percentage of its effect kind (absent kinds count 0):
    // 1 + p/100, or 1 - p/100 for the three cost kinds. Cost scales are kept within [0, 1] and the other
    // scales at 0 or more; a percentage that is not finite counts as 0.
    void ApplyEffectScales(const std::map<int32_t, double>& percentByKind);
};

}  // namespace deadrock
