/*
 * Fetches the world map controller through a cached component handle, asking the game controller
 * again whenever the handle yields none, and returns null while there is none to find.
 */
#include "ui/worldmap/WorldMapBehaviour.h"

#include "core/controller/GameController.h"

namespace deadrock {

IWorldMapController* WorldMapBehaviour::GetWorldMap() {
    if (auto* cached = dynamic_cast<IWorldMapController*>(worldMap_.Get())) {
        return cached;
    }
    GameController* controller = Controller();
    engine::Component* found = controller != nullptr ? controller->WorldMapController() : nullptr;
    worldMap_ = engine::Handle<engine::Component>(found);
    return dynamic_cast<IWorldMapController*>(found);
}

}  // namespace deadrock
