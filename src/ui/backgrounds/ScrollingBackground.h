#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace deadrock {

// Two copies of one wide world sprite that scroll to the left without end: a copy that has left the
// screen on the left jumps two widths to the right, behind the other one.
class ScrollingBackground : public engine::Component {
public:
    // Pixels per frame; the scroll follows the frame rate.
    static constexpr float kPixelsPerFrame = 0.8f;

    engine::Handle<engine::SpriteRenderer> first;
    engine::Handle<engine::SpriteRenderer> second;
    // The sprite's width in world units, taken at start.
    float width = 0.0f;

    // One frame's move and wrap (Update calls it).
    void Step();

protected:
    void Start() override;
    void Update() override { Step(); }
};

}  // namespace deadrock
