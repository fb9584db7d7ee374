#pragma once

// The engine's colour, completed with SDL's colour so that Color::ToSdl() can be called.
#include <SDL_pixels.h>

#include "engine/math/Color.h"
