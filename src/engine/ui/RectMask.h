#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Clips the children of its element to the element's box (as screen pixels: the bounds of a turned
// box), for drawing and for hit tests alike.
class RectMask : public Component {};

}  // namespace engine
