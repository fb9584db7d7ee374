#pragma once

// The transform's drawing form is the engine's one 2D affine type.
#include "engine/math/Affine2D.h"
