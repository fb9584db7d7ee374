#pragma once

// The rectangle type lives with the other SDL-free maths.
#include "engine/math/RectF.h"
