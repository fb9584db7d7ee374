/*
 * Builds the ids and titles of the achievements from one fixed table of ladders. A ladder pairs a
 * measure with an id prefix, a title format and its thresholds; StepId and StepTitle turn one
 * threshold into text, and Catalogue walks the whole table through them.
 */
#include "services/achievements/GameServicesIds.h"

#include <fmt/format.h>

namespace deadrock {

namespace {

constexpr std::array<int32_t, 5> kShaftCounts{11, 16, 21, 26, 30};
constexpr std::array<int32_t, 6> kShaftLevels{25, 100, 300, 500, 700, 800};
constexpr std::array<int32_t, 6> kAreaLevels{20, 100, 600, 1200, 1800, 2400};
constexpr std::array<int32_t, 6> kManagerCounts{1, 10, 20, 30, 40, 50};

using Measure = GameServicesIds::Measure;

// The rows follow the order of Measure. A row's thresholds are a span, not a copy, so the arrays
// above must live as long as this table.
const std::array<GameServicesIds::Ladder, GameServicesIds::kMeasureCount> kLadders{{
    {Measure::BuiltShafts, "built_shafts_", "{0} Mine Shafts in One Mine", kShaftCounts},
    {Measure::ShaftLevel, "shaft_level_", "Mine Shaft Level {0}", kShaftLevels},
    {Measure::ElevatorLevel, "elevator_level_", "Elevator Level {0}", kAreaLevels},
    {Measure::WarehouseLevel, "warehouse_level_", "Warehouse Level {0}", kAreaLevels},
    {Measure::JuniorManagers, "junior_managers_", "{0} Junior Managers Hired", kManagerCounts},
    {Measure::SeniorManagers, "senior_managers_", "{0} Senior Managers Hired", kManagerCounts},
    {Measure::ExecutiveManagers, "executive_managers_", "{0} Executive Managers Hired", kManagerCounts},
}};

}  // namespace

const std::array<GameServicesIds::Ladder, GameServicesIds::kMeasureCount>& GameServicesIds::Ladders() {
    return kLadders;
}

std::string GameServicesIds::StepId(const Ladder& ladder, int32_t threshold) {
    return fmt::format("{}{}", ladder.idPrefix, threshold);
}

std::string GameServicesIds::StepTitle(const Ladder& ladder, int32_t threshold) {
    // The format comes from the table at run time, so a malformed one throws here instead of
    // failing to compile. "Elevator Level {0}" with 600 gives "Elevator Level 600".
    return fmt::format(fmt::runtime(ladder.titleFormat), threshold);
}

// With the present table this gives 42 entries: the first shaft, 5 shaft counts and six ladders of
// 6 steps.
std::vector<engine::AchievementDescription> GameServicesIds::Catalogue() {
    std::vector<engine::AchievementDescription> catalogue{{kFirstShaft, kFirstShaftTitle}};
    for (const Ladder& ladder : kLadders) {
        for (const int32_t threshold : ladder.thresholds) {
            catalogue.push_back({StepId(ladder, threshold), StepTitle(ladder, threshold)});
        }
    }
    return catalogue;
}

}  // namespace deadrock
