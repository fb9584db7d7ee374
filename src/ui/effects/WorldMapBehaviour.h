#pragma once

#include "core/controller/GameBehaviour.h"

namespace deadrock {

// Base of the components of the world-map scene. Its start runs before the start of what derives from
// it.
class WorldMapBehaviour : public GameBehaviour {
protected:
    void Start() override;
};

}  // namespace deadrock
