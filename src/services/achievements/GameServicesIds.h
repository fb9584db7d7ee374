#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/Achievement.h"

namespace deadrock {

// The identifiers of the game's achievements in the game-services catalogue, with the names the local
// list shows: the first shaft, and one entry per step of each ladder the tracker follows.
class GameServicesIds {
public:
    static constexpr const char* kFirstShaft = "first_shaft";
    static constexpr const char* kFirstShaftTitle = "First Mine Shaft";

    // What a ladder counts.
    enum class Measure : int32_t {
        BuiltShafts,        // the most shafts built in one mine
        ShaftLevel,         // the highest shaft level
        ElevatorLevel,      // the highest elevator level
        WarehouseLevel,     // the highest warehouse level
        JuniorManagers,     // hired managers of rarity 1
        SeniorManagers,     // of rarity 2
        ExecutiveManagers,  // of any other rarity
    };
    static constexpr size_t kMeasureCount = 7;

    struct Ladder {
        Measure measure;
        std::string_view idPrefix;     // the step's id is the prefix followed by the threshold
        std::string_view titleFormat;  // {0}: the threshold
        std::span<const int32_t> thresholds;
    };

    static const std::array<Ladder, kMeasureCount>& Ladders();
    // "built_shafts_11" and so on.
    static std::string StepId(const Ladder& ladder, int32_t threshold);
    static std::string StepTitle(const Ladder& ladder, int32_t threshold);
    // Every achievement, the first shaft first, then the ladders' steps in order.
    static std::vector<engine::AchievementDescription> Catalogue();
};

}  // namespace deadrock
