#include "economy/WarehouseModel.h"

#include <algorithm>

namespace deadrock {

WarehouseModel::WarehouseModel(const WarehouseLevelData& table, const ProductionFactors& factors,
                               const WarehouseEffectTable& effects, const WarehouseEffectScales& scales)
    : table_(table),
      factors_(factors),
      effects_(effects),
      scales_(scales),
      none_(effects, scales, AreaEffectBonus::kNone, AreaEffectBonus::kNone),
      calculator_(table.Levels(), none_) {}

WarehouseTransporter& WarehouseModel::AddTransporter() {
    transporters_.push_back(std::make_unique<WarehouseTransporter>(*this));
    return *transporters_.back();
}

int32_t WarehouseModel::ClampLevelCount(int32_t n) const {
    return std::clamp(n, 0, std::max(0, MaxLevel() - Level));
}

double WarehouseModel::NextMilestoneReward() const {
    const int32_t next = NextMilestone();
    return next > 0 ? table_.Levels().RewardAt(next) : 0.0;
}

double WarehouseModel::MilestoneProgress() const {
    const int32_t next = NextMilestone();
    const int32_t previous = PreviousMilestone();
    if (next <= previous) {
        return 1.0;
    }
    return std::clamp(static_cast<double>(Level - previous) / static_cast<double>(next - previous), 0.0, 1.0);
}

int32_t WarehouseModel::NextMilestoneWithin(int32_t level, int32_t levelOffset) const {
    return table_.Levels().NextMilestoneWithin(level, levelOffset);
}

double WarehouseModel::RewardForLevels(int32_t level, int32_t n) const {
    return table_.Levels().RewardForLevels(level, n);
}

int32_t WarehouseModel::LevelsAffordable(double amount) const {
    return calculator_.AffordableLevels(Level, amount);
}

void WarehouseModel::SetEffectBonus(int32_t kind, int32_t managerId) {
    auto effect = std::make_unique<WarehouseManagerEffect>(effects_, scales_, kind, managerId);
    effect_ = effect.get();
    calculator_.SetEffect(*effect_);
    active_ = std::move(effect);
}

void WarehouseModel::ResetEffectBonus() {
    effect_ = &none_;
    calculator_.SetEffect(none_);
    active_.reset();
}

}  // namespace deadrock
