#pragma once

#include "economy/ProductionFactors.h"

namespace deadrock {

// A mine's production factors: the mine's own factor (by mine and prestige), the research factor and the
// worker cards' factors. Every area model and stat of the mine reads them on each evaluation.
class MineProductionFactors final : public ProductionFactors {
public:
    double mineFactor = 1.0;
    double warehouseCollectibleFactor = 1.0;
    double elevatorCollectibleFactor = 1.0;
    double shaftCollectibleFactor = 1.0;
    double collectibleBonusFactor = 1.0;
    double skillFactor = 1.0;

    double BaseFactor() const override { return mineFactor * skillFactor * collectibleBonusFactor; }
    double WarehouseFactor() const override { return BaseFactor() * warehouseCollectibleFactor; }
    double ElevatorFactor() const override { return BaseFactor() * elevatorCollectibleFactor; }
    double ShaftFactor() const override { return BaseFactor() * shaftCollectibleFactor; }

    // Back to 1 for everything the research and the cards set; the mine's own factor stays.
    void ResetComposedFactors();
};

}  // namespace deadrock
