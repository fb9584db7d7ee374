/*
 * Turns the savegame into achievement percentages and sends them to the game services. Measure
 * reduces all mines to one figure per measure, and UpdateAchievements compares each ladder's
 * figure with its thresholds and reports each step that has begun. Start requests the catalogue
 * and the player's records before it reports, but does not wait for the answers; the percentages
 * come from the save alone. Without game services the loads and reports do nothing.
 */
#include "services/achievements/AchievementTracker.h"

#include <algorithm>
#include <utility>

#include "core/data/DataManager.h"
#include "engine/device/GameServices.h"
#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WeakCallback.h"
#include "services/ServiceDevices.h"

namespace deadrock {

namespace {

engine::GameServices* Services() {
    return ServiceDevices::Current().gameServices;
}

}  // namespace

AchievementTracker& AchievementTracker::AddTo(engine::GameObject& object) {
    return object.AddComponent<AchievementTracker>();
}

void AchievementTracker::Awake() {
    instance_ = this;
}

void AchievementTracker::Start() {
    LoadAchievementDescriptions();
    LoadAchievements();
    UpdateAchievements();
    SavegameData& save = DataManager::Instance().savegame;
    if (!save.IsOpenAchievement) {
        UpdateAchievements();
        save.IsOpenAchievement = true;
    }
}

int32_t AchievementTracker::FirstShaftLevel(const SavegameData& save) {
    if (save.mines.empty() || save.mines[0].CorridorLevel.empty()) {
        return 0;
    }
    return save.mines[0].CorridorLevel[0];
}

// Levels and shaft counts keep the best single mine, while managers are added up over all mines.
// For example, mines with corridor levels {12, 5, 0} and {8} give 2 built shafts, not 3, and a
// highest shaft level of 12.
AchievementTracker::Figures AchievementTracker::Measure(const SavegameData& save, const DataManager& hub) {
    using M = GameServicesIds::Measure;
    // The braces zero every figure, which both the maximum and the counting start from.
    Figures figures{};
    auto raise = [&figures](M measure, int64_t value) {
        int64_t& best = figures[static_cast<size_t>(measure)];
        best = std::max(best, value);
    };
    auto count = [&figures](M measure) { ++figures[static_cast<size_t>(measure)]; };
    for (const MineSavegame& mine : save.mines) {
        const std::vector<int32_t>& levels = mine.CorridorLevel;
        // The list ends with the shaft on offer; it counts once it is bought.
        int64_t built = static_cast<int64_t>(levels.size());
        // Only the last entry is tested: {12, 5, 0} counts as 2 shafts and {12, 5} also as 2. An
        // empty list counts as 0.
        if (!levels.empty() && levels.back() < 1) {
            --built;
        }
        raise(M::BuiltShafts, built);
        for (const int32_t level : levels) {
            raise(M::ShaftLevel, level);
        }
        raise(M::ElevatorLevel, mine.ElevatorLevel);
        raise(M::WarehouseLevel, mine.GroundLevel);
        for (const auto* dictionary : {&mine.CorridorManagerDictionary, &mine.ElevatorManagerDictionary,
                                       &mine.GroundManagerDictionary}) {
            for (const auto& [order, manager] : *dictionary) {
                const ManagerEntity::Param* row = hub.FindManager(manager.ManagerId);
                if (row == nullptr) {
                    continue;  // a manager of a row the tables no longer have has no rarity
                }
                // Any rarity other than 1 or 2 falls into the executive count.
                count(row->rarity == 1   ? M::JuniorManagers
                      : row->rarity == 2 ? M::SeniorManagers
                                         : M::ExecutiveManagers);
            }
        }
    }
    return figures;
}

double AchievementTracker::PercentTowards(int64_t value, int32_t threshold) {
    if (threshold < 1 || value <= 0) {
        return 0.0;
    }
    // The division is done in doubles, so partial progress is not cut to zero: 30 of 40 gives 75.
    // A value past the threshold stays at 100.
    return std::min(100.0, 100.0 * static_cast<double>(value) / static_cast<double>(threshold));
}

void AchievementTracker::UpdateAchievements() {
    const DataManager& hub = DataManager::Instance();
    // This one has no partial progress: it is reported as complete from level 1 and not at all
    // before.
    if (FirstShaftLevel(hub.savegame) >= 1) {
        ReportAchievementProgress(GameServicesIds::kFirstShaft, 100.0);
    }
    const Figures figures = Measure(hub.savegame, hub);
    for (const GameServicesIds::Ladder& ladder : GameServicesIds::Ladders()) {
        const int64_t value = figures[static_cast<size_t>(ladder.measure)];
        // Every step of a ladder is measured from zero, not from the step before. With a value of
        // 30, a threshold of 10 reports 100 percent and one of 50 reports 60.
        for (const int32_t threshold : ladder.thresholds) {
            const double percent = PercentTowards(value, threshold);
            // Steps without progress are not sent.
            if (percent > 0.0) {
                ReportAchievementProgress(GameServicesIds::StepId(ladder, threshold), percent);
            }
        }
    }
}

void AchievementTracker::ReportAchievementProgress(const std::string& id, double percent) {
    engine::GameServices* services = Services();
    if (services == nullptr) {
        return;
    }
    // The answer may come later, so the handler holds its own copies of id and percent and uses
    // nothing of the tracker.
    services->ReportProgress(id, percent, [id, percent](bool succeeded, const std::string& error) {
        if (succeeded) {
            engine::LogInfo("Request to report progress of achievement with GID= {} finished successfully.",
                            id);
            engine::LogInfo("Percentage completed= {}.", percent);
        } else {
            engine::LogInfo("Request to report progress of achievement with GID= {} failed.", id);
            engine::LogInfo("Error= {}.", error);
        }
    });
}

void AchievementTracker::LoadAchievementDescriptions() {
    engine::GameServices* services = Services();
    if (services == nullptr) {
        return;
    }
    services->LoadAchievementDescriptions(engine::WeakCallback(
        *this, [](AchievementTracker& self, std::optional<std::vector<engine::AchievementDescription>> list,
                  const std::string& error) {
            engine::LogInfo("Request to load achievement descriptions finished.");
            engine::LogInfo("Error= {}.", error);
            // An answer without a list leaves the descriptions loaded earlier in place; an empty
            // list replaces them.
            if (list) {
                engine::LogInfo("Total loaded descriptions= {}.", list->size());
                self.descriptions = std::move(*list);
            }
        }));
}

void AchievementTracker::LoadAchievements() {
    engine::GameServices* services = Services();
    if (services == nullptr) {
        return;
    }
    services->LoadAchievements(engine::WeakCallback(
        *this, [](AchievementTracker& self, std::optional<std::vector<engine::AchievementProgress>> list,
                  const std::string& error) {
            engine::LogInfo("Request to load achievements finished.");
            engine::LogInfo("Error= {}.", error);
            // As with the descriptions, only an answer that carries a list replaces the stored
            // records.
            if (list) {
                engine::LogInfo("Total loaded achievements= {}.", list->size());
                self.achievements = std::move(*list);
            }
        }));
}

}  // namespace deadrock
