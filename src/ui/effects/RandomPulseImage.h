#pragma once

#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "ui/effects/WorldMapBehaviour.h"

namespace engine {
class Image;
}

namespace deadrock {

// A glow of the world map that grows from nothing and fades out, at random intervals.
class RandomPulseImage : public WorldMapBehaviour {
public:
    engine::Handle<engine::Image> image;
    float duration = 1.5f;

protected:
    void Start() override;

private:
    engine::Routine Pulse();
};

}  // namespace deadrock
