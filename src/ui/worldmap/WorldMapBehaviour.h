#pragma once

#include "core/controller/GameBehaviour.h"
#include "core/services/IWorldMapController.h"

namespace deadrock {

// The base of the world map's components: finds the map scene's controller through the game controller
// on first use and keeps a weak reference to it.
class WorldMapBehaviour : public GameBehaviour {
public:
    // The map's controller; nullptr while no map scene is loaded.
    IWorldMapController* GetWorldMap();

private:
    engine::Handle<engine::Component> worldMap_;
};

}  // namespace deadrock
