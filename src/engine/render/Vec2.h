#pragma once

// The point type lives with the other SDL-free maths.
#include "engine/math/Vec2.h"
