#pragma once

#include <algorithm>

#include "engine/math/Vec2.h"

namespace engine {

// An axis-aligned rectangle: origin (x, y) and size (w, h). Whether y grows up or down is the caller's
// space: screen rectangles have their origin top-left (y down), local geometry bottom-left (y up).
struct RectF {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    constexpr float Left() const { return x; }
    constexpr float Right() const { return x + w; }
    constexpr float Top() const { return y; }
    constexpr float Bottom() const { return y + h; }
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + w, y + h}; }
    constexpr Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr bool IsEmpty() const { return !(w > 0.0f) || !(h > 0.0f); }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }

    static constexpr RectF FromMinMax(Vec2 min, Vec2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    // The overlap of two rectangles; empty (zero size) when they do not meet.
    static constexpr RectF Intersect(const RectF& a, const RectF& b) {
        const float left = std::max(a.x, b.x);
        const float top = std::max(a.y, b.y);
        const float right = std::min(a.Right(), b.Right());
        const float bottom = std::min(a.Bottom(), b.Bottom());
        if (!(right > left) || !(bottom > top)) {
            return {left, top, 0.0f, 0.0f};
        }
        return {left, top, right - left, bottom - top};
    }

    constexpr bool operator==(const RectF&) const = default;
};

}  // namespace engine
