#pragma once

#include "engine/math/RectF.h"
#include "engine/math/Vec2.h"

namespace engine {

// A 2D affine transform (rotation, scale incl. negative for flips, shear, translation) as the matrix
//   | a c tx |
//   | b d ty |
// applied to column vectors: p' = (a*x + c*y + tx, b*x + d*y + ty). A * B applies B first.
// The drawing form of a scene transform, and what the renderer, UI and skeletons compose.
struct Affine2D {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    static constexpr Affine2D Identity() { return {}; }
    // From any matrix type with the same six fields.
    template <class M>
    static constexpr Affine2D From(const M& m) {
        return {m.a, m.b, m.c, m.d, m.tx, m.ty};
    }
    static constexpr Affine2D Translation(Vec2 t) { return {1.0f, 0.0f, 0.0f, 1.0f, t.x, t.y}; }
    static constexpr Affine2D Scale(Vec2 s) { return {s.x, 0.0f, 0.0f, s.y, 0.0f, 0.0f}; }
    // Counter-clockwise in a y-up space (clockwise on a y-down screen).
    static Affine2D Rotation(float degrees);
    // Scale first, then rotation, then translation: how an object's position/rotation/scale combine.
    static Affine2D TRS(Vec2 position, float degrees, Vec2 scale);
    // Maps a y-up space whose origin is the bottom-left of `screenHeight` pixels onto y-down screen pixels.
    static constexpr Affine2D FlipY(float screenHeight) {
        return {1.0f, 0.0f, 0.0f, -1.0f, 0.0f, screenHeight};
    }

    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr void Apply(float x, float y, float& outX, float& outY) const {
        outX = a * x + c * y + tx;
        outY = b * x + d * y + ty;
    }
    // The smallest and the largest coordinates of `local`'s four corners after this transform.
    constexpr void ApplyCorners(const RectF& local, Vec2& lo, Vec2& hi) const {
        const Vec2 corners[4] = {Apply({local.x, local.y}), Apply({local.Right(), local.y}),
                                 Apply({local.x, local.Bottom()}), Apply({local.Right(), local.Bottom()})};
        lo = corners[0];
        hi = corners[0];
        for (const Vec2& p : corners) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
    }
    // The axis-aligned rectangle around `local` after this transform (rotations and flips included).
    constexpr RectF ApplyBounds(const RectF& local) const {
        Vec2 lo;
        Vec2 hi;
        ApplyCorners(local, lo, hi);
        return RectF::FromMinMax(lo, hi);
    }
    // Applies only the linear part (for directions and sizes).
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr float Determinant() const { return a * d - b * c; }
    // The inverse; identity when the transform is singular (a zero scale), which maps nothing back.
    Affine2D Inverse() const;

    constexpr Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr bool operator==(const Affine2D&) const = default;
};

}  // namespace engine
