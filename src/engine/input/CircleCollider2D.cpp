/*
 * Tests a local point against a circle by comparing squared lengths, so no square root is needed;
 * the rim counts as inside.
 */
#include "engine/input/CircleCollider2D.h"

#include <cmath>

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    radius_ = std::isfinite(radius) && radius > 0.0f ? radius : 0.0f;
}

bool CircleCollider2D::ContainsLocal(Vec2 local) const {
    return radius_ > 0.0f && local.x * local.x + local.y * local.y <= radius_ * radius_;
}

}  // namespace engine
