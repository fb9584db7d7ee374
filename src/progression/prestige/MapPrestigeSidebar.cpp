/*
 * Lays out the prestige panel each time it opens, stacking headers and rows from the top down.
 * Rows are created on demand and reused on later openings, with row i standing for saved mine i.
 * BuildRowTemplateOnce has to have registered the row template before Open creates a row.
 */
#include "progression/prestige/MapPrestigeSidebar.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "engine/scene/World.h"
#include "progression/worldmap/WorldMapLayout.h"

namespace deadrock {

namespace {

constexpr float kHeaderHeight = 90.0f;

}  // namespace

void MapPrestigeSidebar::BuildRowTemplateOnce(engine::World& world) {
    if (!world.HasTemplate(MapSidebarMineItem::kTemplate)) {
        world.RegisterTemplate(MapSidebarMineItem::kTemplate, &MapSidebarMineItem::BuildTemplate);
    }
}

void MapPrestigeSidebar::Open() {
    const SavegameData& save = DataManager::Instance().savegame;
    for (int32_t c = 1; c < kContinentCount; ++c) {
        if (engine::GameObject* header = continentHeaders[static_cast<size_t>(c)].Get()) {
            header->SetActive(save.continentUnlocked >= c);
        }
    }
    engine::GameObject* container = rowContainer.Get();
    const size_t owned = save.mines.size();
    float top = 0.0f;
    int32_t lastContinent = 0;
    // One running offset places everything: mines of continents 0, 0 and 1 give row, row, header
    // 1, row. This relies on the saved mines being ordered by continent, as a header is placed
    // just once.
    for (size_t i = 0; i < owned && container != nullptr; ++i) {
        if (rows.size() <= i) {
            rows.emplace_back(
                GetWorld().InstantiateTemplate<MapSidebarMineItem>(MapSidebarMineItem::kTemplate, container));
        }
        MapSidebarMineItem* row = rows[i].Get();
        if (row == nullptr) {
            continue;
        }
        const int32_t continent = save.mines[i].ContinentIndex;
        // A continent's header goes before its first row.
        for (int32_t c = lastContinent + 1; c <= continent && c < kContinentCount; ++c) {
            if (engine::GameObject* header = continentHeaders[static_cast<size_t>(c)].Get()) {
                top = Stack(*header, top, kHeaderHeight);
            }
        }
        lastContinent = std::max(lastContinent, continent);
        row->Set(continent, save.mines[i].MineIndex);
        if (engine::GameObject* separator = row->separator.Get()) {
            // No line under the last row, nor under every fifth one (i = 4, 9 and so on).
            separator->SetActive(i + 1 != owned && i % 5 != 4);
        }
        top = Stack(row->GetGameObject(), top, WorldMapLayout::kRowHeight);
    }
    FitRows(top);
    // Rows beyond the owned mines are hidden and kept for reuse; Set shows them again.
    for (size_t i = owned; i < rows.size(); ++i) {
        if (MapSidebarMineItem* row = rows[i].Get()) {
            row->GetGameObject().SetActive(false);
        }
    }
    MapSidebar::Open();
}

}  // namespace deadrock
