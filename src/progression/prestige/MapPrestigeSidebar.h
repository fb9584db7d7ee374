#pragma once

#include <array>
#include <vector>

#include "core/data/Enums.h"
#include "progression/prestige/MapSidebarMineItem.h"
#include "progression/worldmap/MapSidebar.h"

namespace deadrock {

// The prestige panel: one row per owned mine, grouped by continent; a row opens the prestige dialog.
class MapPrestigeSidebar : public MapSidebar {
public:
    // Headers of continents 1 and 2 (entry 0 is unused).
    std::array<engine::Handle<engine::GameObject>, kContinentCount> continentHeaders;
    std::vector<engine::Handle<MapSidebarMineItem>> rows;

    static void BuildRowTemplateOnce(engine::World& world);
    void Open() override;

protected:
    bool IsPrestigePanel() const override { return true; }
};

}  // namespace deadrock
