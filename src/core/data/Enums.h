#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace deadrock {

// The three continents; each keeps its own cash wallet, networth and skill points.
enum class Continent : int32_t {
    Grass = 0,
    Sand = 1,
    Sakura = 2,
};

inline constexpr int32_t kContinentCount = 3;
// Mines per continent; a mine's global index is continent * kMinesPerContinent + mine index.
inline constexpr int32_t kMinesPerContinent = 5;

constexpr bool IsContinent(int32_t value) {
    return value >= 0 && value < kContinentCount;
}

constexpr int32_t GlobalMineIndex(int32_t continent, int32_t mineIndex) {
    return continent * kMinesPerContinent + mineIndex;
}

// The three areas of a mine. There is deliberately no value 0: 0 stands for "no area" in lookups.
enum class AreaKind : int32_t {
    MineShaft = 1,
    Warehouse = 2,
    Elevator = 3,
};

constexpr bool IsAreaKind(int32_t value) {
    return value >= 1 && value <= 3;
}

// Kinds of reward and currency; also the index of the inline sprite tags, currency labels, popups and
// flying icons.
enum class ResourceType : int32_t {
    Cash = 0,
    SandCash = 1,
    SakuraCash = 2,
    SuperCash = 3,
    Bolt = 4,
    Clock = 5,
    Multiplier = 6,
    Infinity = 7,
    SkillPoint = 8,
    SandSkillPoint = 9,
    SakuraSkillPoint = 10,
    CommonChest = 11,
    RareChest = 12,
    EpicChest = 13,
    LegendaryChest = 14,
};

inline constexpr int32_t kResourceTypeCount = 15;

constexpr bool IsResourceType(int32_t value) {
    return value >= 0 && value < kResourceTypeCount;
}

// Chest kinds. Four rarities plus a fifth kind that has no rarity name or icon of its own.
enum class ChestType : int32_t {
    Common = 0,
    Rare = 1,
    Epic = 2,
    Legendary = 3,
    Special = 4,
};

enum class ExpeditionRarity : int32_t {
    Common = 0,
    Rare = 1,
    Epic = 2,
    Legendary = 3,
};

// Income factor of a boost item; the value is the factor itself.
enum class BoostFactor : int32_t {
    X2 = 2,
    X4 = 4,
    X10 = 10,
    X20 = 20,
    X50 = 50,
    X100 = 100,
    X1000 = 1000,
};

inline constexpr std::array<BoostFactor, 7> kBoostFactors = {
    BoostFactor::X2,  BoostFactor::X4,   BoostFactor::X10,   BoostFactor::X20,
    BoostFactor::X50, BoostFactor::X100, BoostFactor::X1000,
};

constexpr int32_t FactorValue(BoostFactor factor) {
    return static_cast<int32_t>(factor);
}

// Boost durations in seconds; the value is the duration itself.
enum class BoostDuration : int32_t {
    Minutes5 = 300,
    Hours1 = 3600,
    Hours4 = 14400,
    Hours8 = 28800,
    Hours12 = 43200,
    Days1 = 86400,
    Days2 = 172800,
    Days3 = 259200,
    Days5 = 432000,
    Days7 = 604800,
    Days14 = 1209600,
};

inline constexpr std::array<BoostDuration, 11> kBoostDurations = {
    BoostDuration::Minutes5, BoostDuration::Hours1, BoostDuration::Hours4, BoostDuration::Hours8,
    BoostDuration::Hours12,  BoostDuration::Days1,  BoostDuration::Days2,  BoostDuration::Days3,
    BoostDuration::Days5,    BoostDuration::Days7,  BoostDuration::Days14,
};

constexpr int64_t Seconds(BoostDuration duration) {
    return static_cast<int64_t>(duration);
}

// 1-based position of a duration in kBoostDurations (300 s -> 1 ... 1209600 s -> 11); 0 for a duration
// that is not one of the list. Boost icons are numbered this way.
constexpr int32_t BoostDurationPosition(int64_t seconds) {
    for (std::size_t i = 0; i < kBoostDurations.size(); ++i) {
        if (Seconds(kBoostDurations[i]) == seconds) {
            return static_cast<int32_t>(i) + 1;
        }
    }
    return 0;
}

constexpr bool IsBoostFactor(int64_t value) {
    for (BoostFactor factor : kBoostFactors) {
        if (FactorValue(factor) == value) {
            return true;
        }
    }
    return false;
}

// Which stat a manager effect (and the research that strengthens it) changes. Values 2, 6, 7, 14 and 15
// exist in the design data but change nothing in the economy and belong to no area.
enum class ManagerEffectKind : int32_t {
    WarehouseWalkingSpeed = 1,
    Unused2 = 2,
    WarehouseUpgradeCost = 3,
    WarehouseLoadingSpeed = 4,
    WarehouseLoad = 5,
    Unused6 = 6,
    Unused7 = 7,
    ShaftMiningSpeed = 8,
    ShaftWalkingSpeed = 9,
    ShaftUpgradeCost = 10,
    ElevatorMovementSpeed = 11,
    ElevatorLoad = 12,
    ElevatorLoadingSpeed = 13,
    Unused14 = 14,
    Unused15 = 15,
    ElevatorUpgradeCost = 16,
};

inline constexpr int32_t kManagerEffectKindFirst = 1;
inline constexpr int32_t kManagerEffectKindLast = 16;

constexpr bool IsManagerEffectKind(int32_t value) {
    return value >= kManagerEffectKindFirst && value <= kManagerEffectKindLast;
}

// The area whose stats an effect kind changes; 0 (no area) for the unused kinds and out-of-range values.
constexpr int32_t ManagerEffectArea(int32_t kind) {
    switch (kind) {
        case 1:
        case 3:
        case 4:
        case 5:
            return static_cast<int32_t>(AreaKind::Warehouse);
        case 8:
        case 9:
        case 10:
            return static_cast<int32_t>(AreaKind::MineShaft);
        case 11:
        case 12:
        case 13:
        case 16:
            return static_cast<int32_t>(AreaKind::Elevator);
        default:
            return 0;
    }
}

// The three kinds that lower an upgrade cost (their research scale is 1 - p/100 instead of 1 + p/100).
constexpr bool IsCostEffectKind(int32_t kind) {
    return kind == 3 || kind == 10 || kind == 16;
}

// The cash ResourceType of a continent (0, 1, 2; anything else gives the first continent's cash).
constexpr ResourceType CashResourceType(int32_t continent) {
    return IsContinent(continent) ? static_cast<ResourceType>(continent) : ResourceType::Cash;
}

// The skill-point ResourceType of a continent (8 to 10; anything else gives the first continent's).
constexpr ResourceType SkillPointResourceType(int32_t continent) {
    return IsContinent(continent) ? static_cast<ResourceType>(8 + continent) : ResourceType::SkillPoint;
}

// The ResourceType of a chest kind (11 to 14 for kinds 0 to 3; any other kind shows as a common chest).
constexpr ResourceType ChestResourceType(int32_t chestType) {
    return chestType >= 0 && chestType <= 3 ? static_cast<ResourceType>(11 + chestType)
                                            : ResourceType::CommonChest;
}

}  // namespace deadrock
