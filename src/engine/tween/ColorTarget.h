#pragma once

namespace engine {

// A colour as colour tweens read and write it: straight alpha, channels 0..1. It has the layout of the
// renderer's colour, so drawables convert member by member.
struct TweenColor {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    constexpr bool operator==(const TweenColor&) const = default;
};

// Implemented by anything with a tint that colour and fade tweens may change (sprite renderers, images,
// text, skeletons). The implementer is also an engine Object, whose handle keeps the tween safe.
class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual TweenColor GetTweenColor() const = 0;
    virtual void SetTweenColor(const TweenColor& color) = 0;
};

}  // namespace engine
