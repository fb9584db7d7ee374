#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace deadrock {

// The short stop of the "LoadMine" scene on the way to another mine: it loads "Mine" after a second.
class MineTravelScreen : public engine::Component {
public:
    static constexpr double kTravelSeconds = 1.0;

protected:
    void Start() override;

private:
    engine::Routine Travel();
};

}  // namespace deadrock
