#include "economy/CorridorModel.h"

#include "economy/CorridorLevelData.h"

#include <algorithm>

namespace deadrock {

CorridorModel::CorridorModel(int32_t shaftNumber, const CorridorTier& tier, const ProductionFactors& factors,
                             const ManagerEffectTable& effects, const GlobalMultipliers& scales)
    : ShaftNumber(shaftNumber),
      tier_(tier),
      factors_(factors),
      effects_(effects),
      scales_(scales),
      none_(effects, scales, AreaEffectBonus::kNone, AreaEffectBonus::kNone),
      calculator_(tier.Levels(), none_) {}

CorridorMinerStats& CorridorModel::AddMiner() {
    miners_.push_back(std::make_unique<CorridorMinerStats>(*this));
    return *miners_.back();
}

int32_t CorridorModel::ClampLevelCount(int32_t n) const {
    return std::clamp(n, 0, std::max(0, MaxLevel() - Level));
}

int32_t CorridorModel::NextMilestone() const {
    const int32_t next = tier_.Levels().NextMilestone(Level);
    return next > 0 ? next : -1;
}

int32_t CorridorModel::PreviousMilestone() const {
    return tier_.Levels().PreviousMilestone(Level);
}

double CorridorModel::NextMilestoneReward() const {
    const int32_t next = NextMilestone();
    return next > 0 ? tier_.Levels().RewardAt(next) : 0.0;
}

double CorridorModel::MilestoneProgress() const {
    const int32_t next = NextMilestone();
    const int32_t previous = PreviousMilestone();
    if (next <= previous) {
        return 1.0;
    }
    return std::clamp(static_cast<double>(Level - previous) / static_cast<double>(next - previous), 0.0, 1.0);
}

double CorridorModel::RewardForLevels(int32_t level, int32_t n) const {
    return tier_.Levels().RewardForLevels(level, n);
}

int32_t CorridorModel::LevelsAffordable(double amount) const {
    return calculator_.AffordableLevels(Level, amount);
}

double CorridorModel::WalkDistanceAt(int64_t level) const {
    const int64_t clamped = std::clamp<int64_t>(level, 1, std::max(1, MaxLevel()));
    return CorridorLevelData::kWalkBase +
           CorridorLevelData::kWalkSpan *
               (static_cast<double>(clamped - 1) / static_cast<double>(std::max(1, MaxLevel())));
}

void CorridorModel::SetEffectBonus(int32_t kind, int32_t managerId) {
    auto effect = std::make_unique<CorridorEffectBonus>(effects_, scales_, kind, managerId);
    effect_ = effect.get();
    calculator_.SetEffect(*effect_);
    active_ = std::move(effect);
}

void CorridorModel::ResetEffectBonus() {
    effect_ = &none_;
    calculator_.SetEffect(none_);
    active_.reset();
}

}  // namespace deadrock
