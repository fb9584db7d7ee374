#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Clips the children of its element to the element's box (as screen pixels: the bounds of a turned
// box), for drawing and for hit tests alike. The padding (canvas units, inward from each edge) keeps
// the children inside a frame drawn by the element itself, so that a half-scrolled row never covers
// the frame's border.
class RectMask : public Component {
public:
    float paddingLeft = 0.0f;
    float paddingBottom = 0.0f;
    float paddingRight = 0.0f;
    float paddingTop = 0.0f;

    void SetPadding(float all) { paddingLeft = paddingBottom = paddingRight = paddingTop = all; }
};

}  // namespace engine
