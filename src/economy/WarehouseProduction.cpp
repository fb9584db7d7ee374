/*
 * Computes the warehouse's output from table values at its current level, as transporter count
 * times the rate of one. With load 100, loading speed 50, distance 10 and walking speed 5, a trip
 * takes 2 * 2 + 2 * 2 = 8 seconds and yields 12.5 per second.
 */
#include "economy/WarehouseProduction.h"

#include "economy/RateMath.h"

namespace deadrock {

double WarehouseProduction::TransporterRate() const {
    const WarehouseLevelData& table = warehouse_.Table();
    const int32_t level = warehouse_.Level;
    const double load = table.LoadAt(level, warehouse_.Factors());
    const double loadingSpeed = table.LoadingSpeedAt(level, warehouse_.Factors());
    const double walkingSpeed = static_cast<double>(table.WalkingSpeedAt(level));
    const double walkDistance = static_cast<double>(table.WalkDistance());
    return Ratio(load, 2.0 * Ratio(walkDistance, walkingSpeed) + 2.0 * Ratio(load, loadingSpeed));
}

double WarehouseProduction::Rate() const {
    return static_cast<double>(warehouse_.Table().TransportersAt(warehouse_.Level)) * TransporterRate();
}

}  // namespace deadrock
