#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
}

namespace deadrock {

// An image (a cloud, say) that crosses the screen from right to left at a random height, size and speed,
// and comes back after a pause.
class DriftingImage : public engine::Component {
public:
    int travelWidth = 1400;
    int travelHeight = 1920;
    engine::Handle<engine::Image> image;

    // The travel time of the crossing under way, in seconds.
    int TravelSeconds() const { return travelSeconds_; }

protected:
    void Start() override;

private:
    engine::Routine Drift();

    int travelSeconds_ = 0;
};

}  // namespace deadrock
