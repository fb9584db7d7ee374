#pragma once

#include "economy/BulkUpgradeCalculator.h"
#include "economy/ProductionFactors.h"
#include "economy/ResearchScales.h"
#include "economy/WarehouseEffectTable.h"
#include "economy/WarehouseLevelData.h"
#include "economy/WarehouseManagerEffect.h"
#include "economy/WarehouseStats.h"
#include "economy/WarehouseTransporter.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace deadrock {

// The economy state of a mine's warehouse: level, manager seat and running manager effect, its stats,
// one set of stats per transporter, and the answers to its level questions.
class WarehouseModel {
public:
    WarehouseModel(const WarehouseLevelData& table, const ProductionFactors& factors,
                   const WarehouseEffectTable& effects, const WarehouseEffectScales& scales);
    WarehouseModel(const WarehouseModel&) = delete;
    WarehouseModel& operator=(const WarehouseModel&) = delete;

    // Written by the mine model when it is built and by the mine scene afterwards.
    int32_t Level = 1;
    bool HasManager = false;

    const WarehouseLevelData& Table() const { return table_; }
    const ProductionFactors& Factors() const { return factors_; }
    const WarehouseManagerEffect& Effect() const { return *effect_; }
    const WarehouseManagerEffect& NoEffect() const { return none_; }
    const BulkUpgradeCalculator& Calculator() const { return calculator_; }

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

    int32_t MaxLevel() const { return table_.MaxLevel(); }
    bool IsMaxLevel() const { return Level >= MaxLevel(); }
    int32_t ClampLevelCount(int32_t n) const;
    // The next milestone above the level, 0 when none lies above it.
    int32_t NextMilestone() const { return table_.Levels().NextMilestone(Level); }
    // The last milestone at or below the level, 1 when none.
    int32_t PreviousMilestone() const { return table_.Levels().PreviousMilestone(Level); }
    // The gems of the next milestone, 0 when none lies above the level.
    double NextMilestoneReward() const;
    // How far the level has come from the previous milestone to the next, 0..1 (1 with none above).
    double MilestoneProgress() const;
    // The first milestone among level + 1 .. level + levelOffset, never past the maximum; 0 when none
    // and for a negative argument.
    int32_t NextMilestoneWithin(int32_t level, int32_t levelOffset) const;
    double RewardForLevels(int32_t level, int32_t n) const;
    int32_t LevelsAffordable(double amount) const;
    double WalkDistance() const { return static_cast<double>(table_.WalkDistance()); }

    void SetEffectBonus(int32_t kind, int32_t managerId);
    void ResetEffectBonus();

private:
    const WarehouseLevelData& table_;
    const ProductionFactors& factors_;
    const WarehouseEffectTable& effects_;
    const WarehouseEffectScales& scales_;
    WarehouseManagerEffect none_;
    std::unique_ptr<WarehouseManagerEffect> active_;
    const WarehouseManagerEffect* effect_ = &none_;
    BulkUpgradeCalculator calculator_;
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
