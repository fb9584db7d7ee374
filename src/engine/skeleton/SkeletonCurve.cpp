#include "engine/skeleton/SkeletonCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// One coordinate of the cubic bezier with end points 0 and 1 at parameter s.
float Cubic(float p1, float p2, float s) {
    const float inv = 1.0f - s;
    return 3.0f * inv * inv * s * p1 + 3.0f * inv * s * s * p2 + s * s * s;
}

float CubicSlope(float p1, float p2, float s) {
    const float inv = 1.0f - s;
    return 3.0f * inv * inv * p1 + 6.0f * inv * s * (p2 - p1) + 3.0f * s * s * (1.0f - p2);
}

}  // namespace

float SkeletonCurve::Apply(float t) const {
    if (!(t > 0.0f)) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return type == Type::Stepped ? 0.0f : 1.0f;
    }
    switch (type) {
        case Type::Linear:
            return t;
        case Type::Stepped:
            return 0.0f;
        case Type::Bezier:
            break;
    }
    // Find the parameter whose x is t: Newton steps from t, falling back to bisection when the slope is
    // flat or a step leaves the bracket. x(s) rises monotonically because the control x values are in 0..1.
    float low = 0.0f;
    float high = 1.0f;
    float s = t;
    for (int i = 0; i < 8; ++i) {
        const float x = Cubic(cx1, cx2, s) - t;
        if (std::fabs(x) < 1e-5f) {
            break;
        }
        if (x > 0.0f) {
            high = s;
        } else {
            low = s;
        }
        const float slope = CubicSlope(cx1, cx2, s);
        float next = slope > 1e-4f ? s - x / slope : (low + high) * 0.5f;
        if (!(next > low && next < high)) {
            next = (low + high) * 0.5f;
        }
        s = next;
    }
    return Cubic(cy1, cy2, std::clamp(s, 0.0f, 1.0f));
}

}  // namespace engine
