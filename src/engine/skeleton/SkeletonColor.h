#pragma once

#include <optional>
#include <string_view>

namespace engine {

// A colour of the skeleton runtime (straight alpha, channels 0..1). Kept free of the renderer so that
// skeleton data and poses can be loaded and animated without SDL.
struct SkeletonColor {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr SkeletonColor White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // "#RRGGBB" or "#RRGGBBAA", the '#' optional. Nothing for anything else.
    static std::optional<SkeletonColor> Parse(std::string_view text);

    static constexpr SkeletonColor Lerp(const SkeletonColor& from, const SkeletonColor& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }

    constexpr SkeletonColor operator*(const SkeletonColor& o) const {
        return {r * o.r, g * o.g, b * o.b, a * o.a};
    }
    constexpr bool operator==(const SkeletonColor&) const = default;
};

}  // namespace engine
