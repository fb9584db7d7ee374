#pragma once

#include "engine/math/Color.h"

namespace engine {

// Colour tweens read and write the engine's colour (straight alpha, channels 0..1).
using TweenColor = Color;

// Implemented by anything with a tint that colour and fade tweens may change (sprite renderers, images,
// text, skeletons). The implementer is also an engine Object, whose handle keeps the tween safe.
class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual TweenColor GetTweenColor() const = 0;
    virtual void SetTweenColor(const TweenColor& color) = 0;
};

}  // namespace engine
