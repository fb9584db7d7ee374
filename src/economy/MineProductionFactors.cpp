/*
 * Returns the composed factors to 1.0, so that multiplying into them again does not compound.
 */
#include "economy/MineProductionFactors.h"

namespace deadrock {

void MineProductionFactors::ResetComposedFactors() {
    warehouseCollectibleFactor = 1.0;
    elevatorCollectibleFactor = 1.0;
    shaftCollectibleFactor = 1.0;
    collectibleBonusFactor = 1.0;
    skillFactor = 1.0;
}

}  // namespace deadrock
