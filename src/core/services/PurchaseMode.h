#pragma once

#include <cstdint>

namespace deadrock {

// What a gem payment buys; it picks the form of the confirm dialog.
enum class PurchaseMode : int32_t {
    UnlockShaft = 0,
    RemoveBarrier = 1,
    ShopItem = 2,
    SkillPoints = 3,
    PayAtOnce = 4,  // no confirmation
};

}  // namespace deadrock
