#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "economy/AreaModel.h"
#include "economy/CorridorEffectBonus.h"
#include "economy/CorridorMinerStats.h"
#include "economy/CorridorStats.h"
#include "economy/CorridorTier.h"
#include "economy/ManagerEffectTable.h"
#include "economy/ProductionFactors.h"
#include "economy/ResearchScales.h"

namespace deadrock {

// The economy state of one mine shaft: its level, manager seat and running manager effect, its level
// stats, one set of stats per miner, and the answers to its level questions.
class CorridorModel : public AreaModel<CorridorEffectBonus, ManagerEffectTable, GlobalMultipliers> {
public:
    CorridorModel(int32_t shaftNumber, const CorridorTier& tier, const ProductionFactors& factors,
                  const ManagerEffectTable& effects, const GlobalMultipliers& scales)
        : AreaModel(tier.Levels(), factors, effects, scales), ShaftNumber(shaftNumber), tier_(tier) {}

    const int32_t ShaftNumber;

    const CorridorTier& Tier() const { return tier_; }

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

    // The next milestone above the level, -1 when none lies above it.
    int32_t NextMilestone() const {
        const int32_t next = tier_.Levels().NextMilestone(Level);
        return next > 0 ? next : -1;
    }

    // The miners' way to the rock face at the current level, and after n more levels.
    double WalkDistance() const { return WalkDistanceAt(Level); }
    double WalkDistanceAfter(int32_t n) const { return WalkDistanceAt(static_cast<int64_t>(Level) + n); }

private:
    double WalkDistanceAt(int64_t level) const;

    const CorridorTier& tier_;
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
