#pragma once

namespace engine {

// How a key moves on to the next one: straight (linear), holding its value until the next key (stepped),
// or along a cubic bezier through (0,0), (cx1,cy1), (cx2,cy2), (1,1) over normalised time and value, the
// familiar ease-curve form. The control x values lie in 0..1, so the curve is a function of time.
struct SkeletonCurve {
    enum class Type { Linear, Stepped, Bezier };

    Type type = Type::Linear;
    float cx1 = 0.0f;
    float cy1 = 0.0f;
    float cx2 = 1.0f;
    float cy2 = 1.0f;

    static constexpr SkeletonCurve Linear() { return {}; }
    static constexpr SkeletonCurve Stepped() { return {Type::Stepped}; }
    static constexpr SkeletonCurve Bezier(float x1, float y1, float x2, float y2) {
        return {Type::Bezier, x1, y1, x2, y2};
    }

    // The share (usually 0..1, a bezier may overshoot) of the way from this key's value to the next one's
    // at `t`, the share (0..1) of the time between the keys.
    float Apply(float t) const;
};

}  // namespace engine
