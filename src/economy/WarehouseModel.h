#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "economy/AreaModel.h"
#include "economy/ProductionFactors.h"
#include "economy/ResearchScales.h"
#include "economy/WarehouseEffectTable.h"
#include "economy/WarehouseLevelData.h"
#include "economy/WarehouseManagerEffect.h"
#include "economy/WarehouseStats.h"
#include "economy/WarehouseTransporter.h"

namespace deadrock {

// The economy state of a mine's warehouse: level, manager seat and running manager effect, its stats,
// one set of stats per transporter, and the answers to its level questions.
class WarehouseModel : public AreaModel<WarehouseManagerEffect, WarehouseEffectTable, WarehouseEffectScales> {
public:
    WarehouseModel(const WarehouseLevelData& table, const ProductionFactors& factors,
                   const WarehouseEffectTable& effects, const WarehouseEffectScales& scales)
        : AreaModel(table.Levels(), factors, effects, scales), table_(table) {}

    const WarehouseLevelData& Table() const { return table_; }

    const WarehouseUpgradeCostStat& UpgradeCostStat() const { return upgradeCost_; }
    const WarehouseLoadStat& LoadStat() const { return load_; }
    const WarehouseAreaLoadingSpeedStat& LoadingSpeedStat() const { return loadingSpeed_; }
    const WarehouseTransporterCountStat& TransporterCountStat() const { return transporterCount_; }
    const WarehouseTransportStat& TransportStat() const { return transport_; }
    const WarehouseWalkingSpeedStat& WalkingSpeedStat() const { return walkingSpeed_; }

    // Adds the stats of one more transporter; the scene keeps the returned object with that character.
    WarehouseTransporter& AddTransporter();
    std::size_t TransporterCount() const { return transporters_.size(); }
    const WarehouseTransporter& Transporter(std::size_t index) const { return *transporters_[index]; }
    // The transporter the area's stats read: the first one, or an equal set while none exists.
    const WarehouseTransporter& FirstTransporter() const {
        return transporters_.empty() ? probe_ : *transporters_.front();
    }

    // The next milestone above the level, 0 when none lies above it.
    int32_t NextMilestone() const { return table_.Levels().NextMilestone(Level); }
    // The first milestone among level + 1 .. level + levelOffset, never past the maximum; 0 when none
    // and for a negative argument.
    int32_t NextMilestoneWithin(int32_t level, int32_t levelOffset) const {
        return table_.Levels().NextMilestoneWithin(level, levelOffset);
    }
    double WalkDistance() const { return static_cast<double>(table_.WalkDistance()); }

private:
    const WarehouseLevelData& table_;
    std::vector<std::unique_ptr<WarehouseTransporter>> transporters_;
    WarehouseTransporter probe_{*this};

    WarehouseUpgradeCostStat upgradeCost_{*this};
    WarehouseLoadStat load_{*this};
    WarehouseAreaLoadingSpeedStat loadingSpeed_{*this};
    WarehouseTransporterCountStat transporterCount_{*this};
    WarehouseTransportStat transport_{*this};
    WarehouseWalkingSpeedStat walkingSpeed_{*this};
};

}  // namespace deadrock
