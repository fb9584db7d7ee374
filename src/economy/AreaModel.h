#pragma once

#include <cstdint>
#include <memory>

#include "economy/AreaEffectBonus.h"
#include "economy/BulkUpgradeCalculator.h"
#include "economy/LevelSeries.h"
#include "economy/ProductionFactors.h"

namespace deadrock {

// What the models of a shaft, the elevator and the warehouse have in common: the level and manager seat,
// the running manager effect (or the neutral one) and the level questions that the area's level series
// answers. `EffectBonus` is the area's effect type, built from (effect table, scales, kind, manager id).
// The members are defined once, in AreaModel.cpp, for the three areas.
template <typename EffectBonus, typename EffectTable, typename Scales>
class AreaModel {
public:
    AreaModel(const AreaModel&) = delete;
    AreaModel& operator=(const AreaModel&) = delete;

    // Written by the mine model when it is built and by the mine scene afterwards.
    int32_t Level = 1;
    bool HasManager = false;
    // A shaft is open once bought (a saved level above 0); the closed next shaft's model only prices its
    // sign and counts in no sum. The elevator and the warehouse leave it set.
    bool IsOpen = true;

    const ProductionFactors& Factors() const { return factors_; }
    const EffectBonus& Effect() const { return *effect_; }
    const EffectBonus& NoEffect() const { return none_; }
    const BulkUpgradeCalculator& Calculator() const { return calculator_; }

    int32_t MaxLevel() const { return levels_.MaxLevel(); }
    bool IsMaxLevel() const { return Level >= MaxLevel(); }
    // n levels, or as many as are left below the maximum.
    int32_t ClampLevelCount(int32_t n) const;
    // The last milestone at or below the level, 1 when none.
    int32_t PreviousMilestone() const;
    // The gems of the next milestone, 0 when none lies above the level.
    double NextMilestoneReward() const;
    // How far the level has come from the previous milestone to the next, 0..1 (1 with none above).
    double MilestoneProgress() const;
    double RewardForLevels(int32_t level, int32_t n) const;
    int32_t LevelsAffordable(double amount) const;

    // Installs the running skill's effect of a manager (its effect kind and id); Reset goes back to the
    // neutral one.
    void SetEffectBonus(int32_t kind, int32_t managerId);
    void ResetEffectBonus();

protected:
    AreaModel(const LevelSeries& levels, const ProductionFactors& factors, const EffectTable& effects,
              const Scales& scales)
        : levels_(levels),
          factors_(factors),
          effects_(effects),
          scales_(scales),
          none_(effects, scales, AreaEffectBonus::kNone, AreaEffectBonus::kNone),
          calculator_(levels, none_) {}
    ~AreaModel() = default;

private:
    const LevelSeries& levels_;
    const ProductionFactors& factors_;
    const EffectTable& effects_;
    const Scales& scales_;
    EffectBonus none_;
    std::unique_ptr<EffectBonus> active_;
    const EffectBonus* effect_ = &none_;
    BulkUpgradeCalculator calculator_;
};

}  // namespace deadrock
