#pragma once

#include "engine/math/Affine2D.h"

namespace engine {

// The renderer's name for the engine's 2D affine transform.
using Matrix2D = Affine2D;

}  // namespace engine
