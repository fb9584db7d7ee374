#pragma once

#include <cstdint>
#include <vector>

#include "core/data/Enums.h"
#include "core/data/assets/ThemePaths.h"

namespace deadrock {

// For each area of a mine, the manager-effect kinds that belong to it and the stats its upgrade dialog
// lists, in their order. Any other value gives empty lists.
class AreaKindTables {
public:
    AreaKindTables() = delete;

    static std::vector<int32_t> EffectKinds(AreaKind area) {
        switch (area) {
            case AreaKind::MineShaft:
                return {8, 9, 10};
            case AreaKind::Warehouse:
                return {1, 3, 4, 5};
            case AreaKind::Elevator:
                return {11, 12, 13, 16};
        }
        return {};
    }

    static std::vector<UpgradeStatKind> UpgradeStats(AreaKind area) {
        using K = UpgradeStatKind;
        switch (area) {
            case AreaKind::MineShaft:
                return {K::TotalExtraction, K::Miners, K::WalkingSpeed, K::MiningSpeed, K::WorkerCapacity};
            case AreaKind::Warehouse:
                return {K::TotalTransportation, K::Transporters, K::LoadPerTransporter, K::LoadingSpeed,
                        K::WalkingSpeed};
            case AreaKind::Elevator:
                return {K::TotalTransportation, K::Load, K::MovementSpeed, K::LoadingSpeed};
        }
        return {};
    }
};

}  // namespace deadrock
