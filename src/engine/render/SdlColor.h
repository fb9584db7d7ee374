#pragma once

// The engine's colour completed with SDL's colour, so that Color::ToSdl() can be called. Only the render
// layer needs it; everything else includes engine/math/Color.h.
#include <SDL_pixels.h>

#include "engine/math/Color.h"
