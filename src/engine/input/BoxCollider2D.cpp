/*
 * Tests a local point against a centred rectangle whose edges count as inside: size 2 by 1 reaches
 * x = 1 and y = 0.5.
 */
#include "engine/input/BoxCollider2D.h"

#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
    const auto clean = [](float v) { return std::isfinite(v) && v > 0.0f ? v : 0.0f; };
    size_ = {clean(size.x), clean(size.y)};
}

bool BoxCollider2D::ContainsLocal(Vec2 local) const {
    return size_.x > 0.0f && size_.y > 0.0f && std::fabs(local.x) <= size_.x * 0.5f &&
           std::fabs(local.y) <= size_.y * 0.5f;
}

}  // namespace engine
