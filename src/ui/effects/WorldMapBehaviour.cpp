/*
 * Hands Start on to GameBehaviour and adds no step itself.
 */
#include "ui/effects/WorldMapBehaviour.h"

namespace deadrock {

void WorldMapBehaviour::Start() {
    GameBehaviour::Start();
}

}  // namespace deadrock
