#pragma once

#include "engine/time/Routine.h"
#include "ui/effects/WorldMapBehaviour.h"

namespace engine {
class Image;
}

namespace deadrock {

// A glow of the world map that grows from nothing and fades out, at random intervals.
class RandomPulseImage : public WorldMapBehaviour {
public:
    engine::Image* image = nullptr;
    float duration = 1.5f;

protected:
    void Start() override;

private:
    engine::Routine Pulse();
};

}  // namespace deadrock
