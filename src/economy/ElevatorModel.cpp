#include "economy/ElevatorModel.h"

#include <algorithm>
#include <cmath>

namespace deadrock {

ElevatorModel::ElevatorModel(const ElevatorLevelData& table, const ProductionFactors& factors,
                             const ElevatorManagerEffectTable& effects, const ElevatorEffectScales& scales)
    : table_(table),
      factors_(factors),
      effects_(effects),
      scales_(scales),
      none_(effects, scales, AreaEffectBonus::kNone, AreaEffectBonus::kNone),
      calculator_(table.Levels(), none_) {}

int32_t ElevatorModel::OpenShaftCount() const {
    const ShaftCountProvider& source = provider_ ? provider_ : fallback_;
    return source ? std::max(0, source()) : 0;
}

int32_t ElevatorModel::ClampLevelCount(int32_t n) const {
    return std::clamp(n, 0, std::max(0, MaxLevel() - Level));
}

double ElevatorModel::NextMilestoneReward() const {
    const int32_t next = NextMilestone();
    return next > 0 ? table_.Levels().RewardAt(next) : 0.0;
}

double ElevatorModel::MilestoneProgress() const {
    const int32_t next = NextMilestone();
    const int32_t previous = PreviousMilestone();
    if (next <= previous) {
        return 1.0;
    }
    return std::clamp(static_cast<double>(Level - previous) / static_cast<double>(next - previous), 0.0, 1.0);
}

double ElevatorModel::RewardForLevels(int32_t fromLevel, int32_t count) const {
    return table_.Levels().RewardForLevels(fromLevel, count);
}

int32_t ElevatorModel::LevelsAffordable(double amount) const {
    return calculator_.AffordableLevels(Level, amount);
}

double ElevatorModel::TimePerShaft() const {
    return 1.0 / speed_.Value();
}

double ElevatorModel::ReturnTime() const {
    const double time = static_cast<double>(CurrentStop) * TimePerShaft();
    return std::isnan(time) ? 0.0 : time;
}

void ElevatorModel::SetEffectBonus(int32_t kind, int32_t managerId) {
    auto effect = std::make_unique<ElevatorEffectBonus>(effects_, scales_, kind, managerId);
    effect_ = effect.get();
    calculator_.SetEffect(*effect_);
    active_ = std::move(effect);
}

void ElevatorModel::ResetEffectBonus() {
    effect_ = &none_;
    calculator_.SetEffect(none_);
    active_.reset();
}

}  // namespace deadrock
