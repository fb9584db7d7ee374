#pragma once

#include "engine/render/Vec2.h"

namespace engine {

// A 2D affine transform (rotation, scale incl. negative for flips, shear, translation) as the matrix
//   | a c tx |
//   | b d ty |
// applied to column vectors: p' = (a*x + c*y + tx, b*x + d*y + ty). A * B applies B first.
struct Matrix2D {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    static constexpr Matrix2D Identity() { return {}; }
    // From any matrix type with the same six fields (the scene's transform matrix, for one).
    template <class M>
    static constexpr Matrix2D From(const M& m) {
        return {m.a, m.b, m.c, m.d, m.tx, m.ty};
    }
    static constexpr Matrix2D Translation(Vec2 t) { return {1.0f, 0.0f, 0.0f, 1.0f, t.x, t.y}; }
    static constexpr Matrix2D Scale(Vec2 s) { return {s.x, 0.0f, 0.0f, s.y, 0.0f, 0.0f}; }
    // Counter-clockwise in a y-up space (clockwise on a y-down screen).
    static Matrix2D Rotation(float degrees);
    // Scale first, then rotation, then translation: how an object's position/rotation/scale combine.
    static Matrix2D TRS(Vec2 position, float degrees, Vec2 scale);
    // Maps a y-up space whose origin is the bottom-left of `screenHeight` pixels onto y-down screen pixels.
    static constexpr Matrix2D FlipY(float screenHeight) {
        return {1.0f, 0.0f, 0.0f, -1.0f, 0.0f, screenHeight};
    }

    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Applies only the linear part (for directions and sizes).
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr float Determinant() const { return a * d - b * c; }
    // The inverse; identity when the transform is singular (a zero scale), which maps nothing back.
    Matrix2D Inverse() const;

    constexpr Matrix2D operator*(const Matrix2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr bool operator==(const Matrix2D&) const = default;
};

}  // namespace engine
