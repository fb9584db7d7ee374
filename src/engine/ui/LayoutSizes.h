#pragma once

#include "engine/math/Vec2.h"

namespace engine {

// What a layout learns of an element: the least it may get, what it would like, and how eagerly it takes
// spare room (0: not at all), per axis, canvas units.
struct LayoutSizes {
    Vec2 min;
    Vec2 preferred;
    Vec2 flexible;
};

}  // namespace engine
