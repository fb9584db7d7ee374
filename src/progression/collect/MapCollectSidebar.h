#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/data/save/SavegameData.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "progression/collect/MineListRow.h"
#include "progression/collect/VideoGate.h"
#include "progression/worldmap/MapSidebar.h"

namespace deadrock {

// The collect panel: every owned mine with the idle cash waiting in it, per continent a total, a collect
// button (pays the continent's waiting cash times the video multiplier) and a boost button (one more video
// boost on every mine of the continent). Both buttons run only after a finished video.
class MapCollectSidebar : public MapSidebar {
public:
    static constexpr double kDefaultVideoMultiplier = 2.0;

    std::array<engine::Handle<engine::Text>, kContinentCount> totalLabels;
    std::array<engine::Handle<GameButton>, kContinentCount> collectButtons;
    std::array<engine::Handle<GameButton>, kContinentCount> boostButtons;
    // Headers of continents 1 and 2 (entry 0 is unused).
    std::array<engine::Handle<engine::GameObject>, kContinentCount> continentHeaders;
    std::vector<engine::Handle<MineListRow>> rows;
    std::array<double, kContinentCount> continentTotals{};

    static void BuildRowTemplateOnce(engine::World& world);

    void Open() override;
    void CollectContinent(int32_t continent);
    void BoostContinent(int32_t continent);

    // Empties the idle cash of the owned mines of a continent other than the current mine, at `nowTicks`,
    // and returns the sum taken. A stamp never moves back: a mine last visited after `nowTicks` (the
    // clock set back) keeps its stamp and pays nothing now.
    static double EmptyContinentMines(SavegameData& save, int32_t continent, int64_t nowTicks);
    // The research multipliers, 2 each without the research service.
    static double IdleCashVideoMultiplier();
    static double BoostVideoMultiplier();

protected:
    bool IsPrestigePanel() const override { return false; }
    void Awake() override;
    void Update() override;

private:
    void Layout();
};

}  // namespace deadrock
