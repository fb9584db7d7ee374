#pragma once

#include "economy/BulkUpgradeCalculator.h"
#include "economy/ElevatorEffectBonus.h"
#include "economy/ElevatorLevelData.h"
#include "economy/ElevatorManagerEffectTable.h"
#include "economy/ElevatorStats.h"
#include "economy/ProductionFactors.h"
#include "economy/ResearchScales.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace deadrock {

// The economy state of a mine's elevator: level, manager seat and running manager effect, its five
// stats, its milestones and the levels an amount of cash buys.
class ElevatorModel {
public:
    // Tells how many shafts the cabin serves.
    using ShaftCountProvider = std::function<int32_t()>;

    ElevatorModel(const ElevatorLevelData& table, const ProductionFactors& factors,
                  const ElevatorManagerEffectTable& effects, const ElevatorEffectScales& scales);
    ElevatorModel(const ElevatorModel&) = delete;
    ElevatorModel& operator=(const ElevatorModel&) = delete;

    // Written by the mine model when it is built and by the mine scene afterwards.
    int32_t Level = 1;
    bool HasManager = false;
    // The shaft at which the cabin is, counted from the top (0 = the surface); kept by the cabin.
    int32_t CurrentStop = 1;

    const ElevatorLevelData& Table() const { return table_; }
    const ProductionFactors& Factors() const { return factors_; }
    const ElevatorEffectBonus& Effect() const { return *effect_; }
    const ElevatorEffectBonus& NoEffect() const { return none_; }
    const BulkUpgradeCalculator& Calculator() const { return calculator_; }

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
    double RewardForLevels(int32_t fromLevel, int32_t count) const;
    int32_t LevelsAffordable(double amount) const;

    // Seconds of the cabin's move from one shaft to the next, and of its way back to the surface.
    double TimePerShaft() const;
    double ReturnTime() const;
    double TravelTime() const { return ReturnTime(); }

    void SetEffectBonus(int32_t kind, int32_t managerId);
    void ResetEffectBonus();

private:
    const ElevatorLevelData& table_;
    const ProductionFactors& factors_;
    const ElevatorManagerEffectTable& effects_;
    const ElevatorEffectScales& scales_;
    ElevatorEffectBonus none_;
    std::unique_ptr<ElevatorEffectBonus> active_;
    const ElevatorEffectBonus* effect_ = &none_;
    BulkUpgradeCalculator calculator_;
    ShaftCountProvider provider_;
    ShaftCountProvider fallback_;

    ElevatorLoadStat load_{*this};
    ElevatorLoadingSpeedStat loadingSpeed_{*this};
    ElevatorSpeedStat speed_{*this};
    ElevatorTransportStat transport_{*this};
    ElevatorUpgradeCostStat upgradeCost_{*this};
};

}  // namespace deadrock
