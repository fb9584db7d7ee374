/*
 * Builds rotation and combined transforms and inverts them, using the column-vector convention of
 * the header.
 */
#include "engine/math/Affine2D.h"

#include <cmath>
#include <numbers>

namespace engine {

Affine2D Affine2D::Rotation(float degrees) {
    const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const float cs = static_cast<float>(std::cos(radians));
    const float sn = static_cast<float>(std::sin(radians));
    return {cs, sn, -sn, cs, 0.0f, 0.0f};
}

Affine2D Affine2D::TRS(Vec2 position, float degrees, Vec2 scale) {
    // Neither factor translates, so setting tx and ty afterwards equals multiplying by a
    // translation on the left.
    Affine2D m = Rotation(degrees) * Scale(scale);
    m.tx = position.x;
    m.ty = position.y;
    return m;
}

Affine2D Affine2D::Inverse() const {
    const float det = Determinant();
    if (det == 0.0f || !std::isfinite(det)) {
        return Identity();
    }
    const float inv = 1.0f / det;
    Affine2D r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // Undoes the translation through the inverted linear part: scale 2 with tx 6 gives r.a 0.5 and
    // r.tx -3.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

}  // namespace engine
