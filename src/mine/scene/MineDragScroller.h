#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace deadrock {

// A plain drag scroller without glide (built, not placed in the scene): while the pointer is held, the
// object moves by the pointer's distance from where it went down, per second.
class MineDragScroller : public engine::Component {
public:
    float speed = 2.0f;
    engine::Vec2 pressPosition;
    float lowest = -96.0f;
    float highest = -0.44f;

    // `held` the primary button is down, `pressedNow` it went down in this frame; `viewportDelta` the
    // pointer's distance from the press in viewport units.
    void Step(bool pressedNow, bool held, engine::Vec2 screenPosition, engine::Vec2 viewportDelta);

protected:
    void Start() override;
    void Update() override;

private:
    bool wasHeld_ = false;
};

}  // namespace deadrock
