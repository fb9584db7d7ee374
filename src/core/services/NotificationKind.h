#pragma once

#include <cstdint>

namespace deadrock {

// The local notifications the game schedules; each kind keeps its own id so that it can be replaced.
enum class NotificationKind : int32_t {
    NewMineShaftReady = 0,
    BarrierRemoved = 1,
    RewardsAwait = 2,
    ExpeditionBoostAvailable = 3,
    MineBoostExpired = 4,
};

}  // namespace deadrock
