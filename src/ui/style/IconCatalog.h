#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/data/Enums.h"

namespace deadrock {

// What a manager effect changes, as far as texts and icons go; the index of the effect texts and of the
// effect icon lists.
enum class ManagerEffectCategory : int32_t {
    LoadingExpansion = 0,
    UpgradeCost = 1,
    LoadingSpeed = 2,
    MiningSpeed = 3,
    WalkingSpeed = 4,
};

inline constexpr int32_t kManagerEffectCategoryCount = 5;

// Lookups from a game value to a display name or a sprite path. Every lookup checks its arguments, since
// they come from saves and tables: a value it does not know gives the documented fallback. Sprites are
// loaded from the returned path by the caller.
class IconCatalog {
public:
    // "Mine Shaft", "Warehouse", "Elevator" for AreaKind 1..3; the empty string otherwise.
    static const std::string& GetAreaName(int32_t areaKind);

    // The category of a ManagerEffectKind; loading expansion for the kinds of no area and for unknown values.
    static ManagerEffectCategory GetEffectCategory(int32_t effectKind);
    static ManagerEffectCategory GetEffectType(int32_t effectKind) { return GetEffectCategory(effectKind); }

    // The AreaKind (1..3) a ManagerEffectKind belongs to; 0 for none.
    static int32_t GetManagerAreaKind(int32_t effectKind);

    // The effect icon of a kind: the skill-button look when `buttonStyle` is set, the washed-out manager
    // icon otherwise.
    static std::string_view GetEffectIcon(int32_t effectKind, bool buttonStyle);
    static std::string_view GetEffectPicture(int32_t effectKind, bool active) {
        return GetEffectIcon(effectKind, active);
    }
    // The small effect symbol of the manager list.
    static std::string_view GetEffectListIcon(int32_t effectKind);

    // A manager's portrait. Rank -1 (no manager) gives the unavailable avatar whatever the area, as does any
    // other rank outside 1..3; an area outside 1..3 gives the empty path (no sprite).
    static std::string_view GetAreaManagerAvatar(int32_t areaKind, int32_t rank);

    // "Images/UI/Shop/Boost/x<factor>_<n>", n the 1-based position of the duration among the boost
    // durations; without n for a duration that is not one of them.
    static std::string GetBoostIcon(int64_t factor, int64_t durationSeconds);
    static std::string GetBoostIcon(BoostFactor factor, BoostDuration duration) {
        return GetBoostIcon(FactorValue(factor), Seconds(duration));
    }
};

}  // namespace deadrock
