#pragma once

#include "economy/WarehouseStats.h"

namespace deadrock {

class WarehouseModel;

// The stats that time one transporter's trip. They depend only on the warehouse's level, effect,
// factors and the research scales, so every transporter reports the same values.
class WarehouseTransporter {
public:
    explicit WarehouseTransporter(const WarehouseModel& model) : model_(model) {}
    WarehouseTransporter(const WarehouseTransporter&) = delete;
    WarehouseTransporter& operator=(const WarehouseTransporter&) = delete;

    const WarehouseModel& Model() const { return model_; }
    const TransporterWalkingSpeedStat& WalkingSpeed() const { return walkingSpeed_; }
    const TransporterLoadingSpeedStat& LoadingSpeed() const { return loadingSpeed_; }
    const WarehouseTransporterLoadStat& LoadCapacity() const { return loadCapacity_; }
    const TransporterWalkTimeStat& WalkTime() const { return walkTime_; }
    const WarehouseTransporterRateStat& TransportRate() const { return transportRate_; }

private:
    const WarehouseModel& model_;
    TransporterWalkingSpeedStat walkingSpeed_{*this};
    TransporterLoadingSpeedStat loadingSpeed_{*this};
    WarehouseTransporterLoadStat loadCapacity_{*this};
    TransporterWalkTimeStat walkTime_{*this};
    WarehouseTransporterRateStat transportRate_{*this};
};

}  // namespace deadrock
