/*
 * Rates the elevator from table values at its current level, bypassing its stats but sharing the
 * transport stat's formula.
 */
#include "economy/ElevatorProduction.h"

#include <algorithm>

namespace deadrock {

double ElevatorProduction::Rate() const {
    const ElevatorLevelData& table = elevator_.Table();
    const int32_t level = elevator_.Level;
    // A missing callback or negative count becomes 0 shafts.
    const int32_t shafts = shaftCount_ ? std::max(0, shaftCount_()) : 0;
    return ElevatorTransportFormula::Compute(table.LoadAt(level, elevator_.Factors()),
                                             table.LoadingSpeedAt(level, elevator_.Factors()),
                                             table.SpeedAt(level), shafts);
}

}  // namespace deadrock
