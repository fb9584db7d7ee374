#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "economy/AreaModel.h"
#include "economy/ElevatorEffectBonus.h"
#include "economy/ElevatorLevelData.h"
#include "economy/ElevatorManagerEffectTable.h"
#include "economy/ElevatorStats.h"
#include "economy/ProductionFactors.h"
#include "economy/ResearchScales.h"

namespace deadrock {

// The economy state of a mine's elevator: level, manager seat and running manager effect, its five
// stats, its milestones and the levels an amount of cash buys.
class ElevatorModel
    : public AreaModel<ElevatorEffectBonus, ElevatorManagerEffectTable, ElevatorEffectScales> {
public:
    // Tells how many shafts the cabin serves.
    using ShaftCountProvider = std::function<int32_t()>;

    ElevatorModel(const ElevatorLevelData& table, const ProductionFactors& factors,
                  const ElevatorManagerEffectTable& effects, const ElevatorEffectScales& scales)
        : AreaModel(table.Levels(), factors, effects, scales), table_(table) {}

    // The shaft at which the cabin is, counted from the top (0 = the surface); kept by the cabin.
    int32_t CurrentStop = 1;

    const ElevatorLevelData& Table() const { return table_; }

    const ElevatorLoadStat& LoadStat() const { return load_; }
    const ElevatorLoadingSpeedStat& LoadingSpeedStat() const { return loadingSpeed_; }
    const ElevatorSpeedStat& SpeedStat() const { return speed_; }
    const ElevatorTransportStat& TransportStat() const { return transport_; }
    const ElevatorUpgradeCostStat& UpgradeCostStat() const { return upgradeCost_; }

    // The number of open shafts the transport stat counts: the scene's provider when it set one, else
    // the fallback (the mine's opened shafts), else 0. Never negative.
    int32_t OpenShaftCount() const;
    void SetShaftCountProvider(ShaftCountProvider provider) { provider_ = std::move(provider); }
    void SetFallbackShaftCountProvider(ShaftCountProvider provider) { fallback_ = std::move(provider); }

    // The next milestone above the level, 0 when none lies above it.
    int32_t NextMilestone() const { return table_.Levels().NextMilestone(Level); }

    // Seconds of the cabin's move from one shaft to the next, and of its way back to the surface.
    double TimePerShaft() const;
    double ReturnTime() const;
    double TravelTime() const { return ReturnTime(); }

private:
    const ElevatorLevelData& table_;
    ShaftCountProvider provider_;
    ShaftCountProvider fallback_;

    ElevatorLoadStat load_{*this};
    ElevatorLoadingSpeedStat loadingSpeed_{*this};
    ElevatorSpeedStat speed_{*this};
    ElevatorTransportStat transport_{*this};
    ElevatorUpgradeCostStat upgradeCost_{*this};
};

}  // namespace deadrock
