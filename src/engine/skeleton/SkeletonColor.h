#pragma once

#include "engine/math/Color.h"

namespace engine {

// Skeleton data and poses use the engine's SDL-free colour; their stored colours are read with
// Color::ParseHex.
using SkeletonColor = Color;

}  // namespace engine
