#pragma once

#include "economy/BulkUpgradeCalculator.h"
#include "economy/CorridorEffectBonus.h"
#include "economy/CorridorMinerStats.h"
#include "economy/CorridorStats.h"
#include "economy/CorridorTier.h"
#include "economy/ManagerEffectTable.h"
#include "economy/ProductionFactors.h"
#include "economy/ResearchScales.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace deadrock {

// The economy state of one mine shaft: its level, manager seat and running manager effect, its level
// stats, one set of stats per miner, and the answers to its level questions.
class CorridorModel {
public:
    CorridorModel(int32_t shaftNumber, const CorridorTier& tier, const ProductionFactors& factors,
                  const ManagerEffectTable& effects, const GlobalMultipliers& scales);
    CorridorModel(const CorridorModel&) = delete;
    CorridorModel& operator=(const CorridorModel&) = delete;

    // Written by the mine model when it is built and by the mine scene afterwards.
    int32_t Level = 1;
    bool HasManager = false;
    const int32_t ShaftNumber;

    const CorridorTier& Tier() const { return tier_; }
    const ProductionFactors& Factors() const { return factors_; }
    const CorridorEffectBonus& Effect() const { return *effect_; }
    const CorridorEffectBonus& NoEffect() const { return none_; }
    const BulkUpgradeCalculator& Calculator() const { return calculator_; }

    const CorridorMiningSpeedStat& MiningSpeedStat() const { return miningSpeed_; }
    const CorridorLoadStat& LoadStat() const { return load_; }
    const CorridorWalkingSpeedStat& WalkingSpeedStat() const { return walkingSpeed_; }
    const CorridorProductionStat& ProductionStat() const { return production_; }
    const CorridorMinerCountStat& WorkerCountStat() const { return workerCount_; }
    const CorridorUpgradeCostStat& UpgradeCostStat() const { return upgradeCost_; }

    // Adds the stats of one more miner; the scene keeps the returned object with that miner.
    CorridorMinerStats& AddMiner();
    std::size_t MinerCount() const { return miners_.size(); }
    const CorridorMinerStats& Miner(std::size_t index) const { return *miners_[index]; }
    // The stats the shaft's own stats read: the first miner's, or an equal set while no miner exists.
    const CorridorMinerStats& MinerStats() const { return miners_.empty() ? probe_ : *miners_.front(); }

    int32_t MaxLevel() const { return tier_.MaxLevel(); }
    bool IsMaxLevel() const { return Level >= MaxLevel(); }
    // n levels, or as many as are left below the maximum.
    int32_t ClampLevelCount(int32_t n) const;
    // The next milestone above the level, -1 when none lies above it.
    int32_t NextMilestone() const;
    // The last milestone at or below the level, 1 when none.
    int32_t PreviousMilestone() const;
    // The gems of the next milestone, 0 when none lies above the level.
    double NextMilestoneReward() const;
    // How far the level has come from the previous milestone to the next, 0..1 (1 with none above).
    double MilestoneProgress() const;
    double RewardForLevels(int32_t level, int32_t n) const;
    int32_t LevelsAffordable(double amount) const;

    // The miners' way to the rock face at the current level, and after n more levels.
    double WalkDistance() const { return WalkDistanceAt(Level); }
    double WalkDistanceAfter(int32_t n) const { return WalkDistanceAt(static_cast<int64_t>(Level) + n); }

    // Installs the running skill's effect of a manager (its effect kind and id), or the neutral one.
    void SetEffectBonus(int32_t kind, int32_t managerId);
    void ResetEffectBonus();

private:
    double WalkDistanceAt(int64_t level) const;

    const CorridorTier& tier_;
    const ProductionFactors& factors_;
    const ManagerEffectTable& effects_;
    const GlobalMultipliers& scales_;
    CorridorEffectBonus none_;
    std::unique_ptr<CorridorEffectBonus> active_;
    const CorridorEffectBonus* effect_ = &none_;
    BulkUpgradeCalculator calculator_;
    std::vector<std::unique_ptr<CorridorMinerStats>> miners_;
    CorridorMinerStats probe_{*this};

    CorridorMiningSpeedStat miningSpeed_{*this};
    CorridorLoadStat load_{*this};
    CorridorWalkingSpeedStat walkingSpeed_{*this};
    CorridorProductionStat production_{*this};
    CorridorMinerCountStat workerCount_{*this};
    CorridorUpgradeCostStat upgradeCost_{*this};
};

}  // namespace deadrock
