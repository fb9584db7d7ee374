/*
 * Keeps an enabled collider in the raycast list and tests world points by undoing the object's
 * transform before asking the shape's ContainsLocal.
 */
#include "engine/input/Collider2D.h"

#include <cmath>

#include "engine/input/Physics2D.h"
#include "engine/math/Affine2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

// The list holds plain pointers, so a collider destroyed while registered has to leave it here.
Collider2D::~Collider2D() {
    if (registered_) {
        Physics2D::Unregister(*this);
    }
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    const Affine2D toWorld = GetTransform().WorldMatrix2D();
    const float det = toWorld.Determinant();
    // A flattened object (zero scale on an axis) covers no area.
    if (!std::isfinite(det) || std::fabs(det) < 1e-12f) {
        return false;
    }
    // The offset is subtracted in local space, so it turns and scales with the object.
    const Vec2 local = toWorld.Inverse().Apply(worldPoint);
    return ContainsLocal(local - offset_);
}

void Collider2D::OnEnable() {
    if (!registered_) {
        Physics2D::Register(*this);
        registered_ = true;
    }
}

void Collider2D::OnDisable() {
    if (registered_) {
        Physics2D::Unregister(*this);
        registered_ = false;
    }
}

}  // namespace engine
