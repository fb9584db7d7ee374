/*
 * Maps raw kind, area, rank and duration numbers to area names and sprite paths without keeping
 * any state. Effect icons take two steps: the kind is reduced to a ManagerEffectCategory, and the
 * category's number then indexes the theme's path lists.
 */
#include "ui/style/IconCatalog.h"

#include <fmt/format.h>

#include "core/data/assets/ThemePaths.h"
#include "ui/style/GameTexts.h"

namespace deadrock {

const std::string& IconCatalog::GetAreaName(int32_t areaKind) {
    // Widened before the subtraction, so even the smallest int32 cannot overflow. Area 1 reads
    // entry 0; area 0 asks for entry -1 and leaves the answer to At.
    return GameTexts::At(GameTexts::AreaNames(), static_cast<int64_t>(areaKind) - 1);
}

ManagerEffectCategory IconCatalog::GetEffectCategory(int32_t effectKind) {
    switch (static_cast<ManagerEffectKind>(effectKind)) {
        case ManagerEffectKind::WarehouseWalkingSpeed:
        case ManagerEffectKind::ShaftWalkingSpeed:
        case ManagerEffectKind::ElevatorMovementSpeed:
            return ManagerEffectCategory::WalkingSpeed;
        case ManagerEffectKind::WarehouseUpgradeCost:
        case ManagerEffectKind::ShaftUpgradeCost:
        case ManagerEffectKind::ElevatorUpgradeCost:
            return ManagerEffectCategory::UpgradeCost;
        case ManagerEffectKind::WarehouseLoadingSpeed:
        case ManagerEffectKind::ElevatorLoadingSpeed:
            return ManagerEffectCategory::LoadingSpeed;
        case ManagerEffectKind::ShaftMiningSpeed:
            return ManagerEffectCategory::MiningSpeed;
        default:
            return ManagerEffectCategory::LoadingExpansion;
    }
}

int32_t IconCatalog::GetManagerAreaKind(int32_t effectKind) {
    return ManagerEffectArea(effectKind);
}

std::string_view IconCatalog::GetEffectIcon(int32_t effectKind, bool buttonStyle) {
    // The category is one of 0..4 for any input, so it needs no range check here; the path lists
    // must keep the enum's order.
    const auto category = static_cast<size_t>(GetEffectCategory(effectKind));
    return buttonStyle ? ThemePaths::SkillButtonIcons[category] : ThemePaths::ManagerEffectIcons[category];
}

std::string_view IconCatalog::GetEffectListIcon(int32_t effectKind) {
    return ThemePaths::ManagerEffectListIcons[static_cast<size_t>(GetEffectCategory(effectKind))];
}

std::string_view IconCatalog::GetAreaManagerAvatar(int32_t areaKind, int32_t rank) {
    // Tested before the subtraction below, where rank 0 would turn into a huge unsigned index.
    if (rank < 1 || rank > 3) {
        return ThemePaths::kUnavailableAvatar;
    }
    const auto index = static_cast<size_t>(rank - 1);
    switch (areaKind) {
        case static_cast<int32_t>(AreaKind::MineShaft):
            return ThemePaths::ShaftManagerAvatars[index];
        case static_cast<int32_t>(AreaKind::Warehouse):
            return ThemePaths::WarehouseManagerAvatars[index];
        case static_cast<int32_t>(AreaKind::Elevator):
            return ThemePaths::ElevatorManagerAvatars[index];
        default:
            return {};
    }
}

std::string IconCatalog::GetBoostIcon(int64_t factor, int64_t durationSeconds) {
    const int32_t position = BoostDurationPosition(durationSeconds);
    // Position 0 means the duration is not in the list. Factor 2 at position 3 ends in "x2_3", at
    // position 0 in "x2_".
    if (position == 0) {
        return fmt::format("{}x{}_", ThemePaths::kBoostFolder, factor);
    }
    return fmt::format("{}x{}_{}", ThemePaths::kBoostFolder, factor, position);
}

}  // namespace deadrock
