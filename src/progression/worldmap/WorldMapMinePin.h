#pragma once

#include <cstdint>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "progression/worldmap/WorldMapRules.h"
#include "ui/worldmap/WorldMapBehaviour.h"

namespace deadrock {

class MapMineButton;

// One mine's place on the map: its node, the focus ring of the selected mine and the three views
// (locked, purchasable with its price, owned with the idle cash waiting in it).
class WorldMapMinePin : public WorldMapBehaviour {
public:
    int32_t index = 0;  // global index, continent x 5 + mine
    engine::Handle<MapMineButton> mineButton;
    engine::Handle<engine::GameObject> focus;
    engine::Handle<engine::GameObject> blur;
    engine::Handle<engine::GameObject> mineral;
    engine::Handle<engine::GameObject> padlock;

    int32_t ContinentIndex() const { return index / WorldMapRules::kMinesPerContinent; }
    int32_t MineIndex() const { return index % WorldMapRules::kMinesPerContinent; }
    // The zone name of the mine followed by " Zone".
    std::string ZoneTitle() const;

    // Purchasable (true) or owned (false).
    void SetView(bool purchasable);
    void SetLockedView();
    void BringToFront();
    WorldMapRules::PinView View() const { return view_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void SetNodePicture(const char* sprite);

    WorldMapRules::PinView view_ = WorldMapRules::PinView::Locked;
};

}  // namespace deadrock
