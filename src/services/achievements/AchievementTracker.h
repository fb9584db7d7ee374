#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/Achievement.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "services/achievements/GameServicesIds.h"

namespace deadrock {

class DataManager;
struct SavegameData;

// Reports the achievements the savegame shows to the game services, each time the mine scene starts:
// the first shaft of the first mine, and the progress towards every step of the ladders (shafts built in
// one mine, the highest shaft, elevator and warehouse levels, hired managers by rarity). The catalogue and
// the player's records are loaded first; answers are only logged. A plain component of the mine scene.
class AchievementTracker : public engine::Component {
public:
    // The figures the ladders follow, over every owned mine; indexed by GameServicesIds::Measure.
    using Figures = std::array<int64_t, GameServicesIds::kMeasureCount>;

    std::vector<engine::AchievementDescription> descriptions;
    std::vector<engine::AchievementProgress> achievements;

    // The last tracker created; empty once it is gone.
    static AchievementTracker* Instance() { return instance_.Get(); }

    // What the mine scene adds.
    static AchievementTracker& AddTo(engine::GameObject& object);

    void ReportAchievementProgress(const std::string& id, double percent);
    // Reports from the savegame.
    void UpdateAchievements();
    void LoadAchievementDescriptions();
    void LoadAchievements();

    // The level of the first shaft of the first mine; 0 when the save has no such mine or shaft.
    static int32_t FirstShaftLevel(const SavegameData& save);
    static Figures Measure(const SavegameData& save, const DataManager& hub);
    // The percent towards a threshold, 0 to 100; 0 for a threshold below 1.
    static double PercentTowards(int64_t value, int32_t threshold);

protected:
    void Awake() override;
    void Start() override;

private:
    inline static engine::Handle<AchievementTracker> instance_;
};

}  // namespace deadrock
