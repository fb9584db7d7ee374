#pragma once

#include "engine/input/Collider2D.h"

namespace engine {

// A circle of `radius` local units around the offset; a non-uniform scale makes it an ellipse.
class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius, Vec2 offset = {}) : Collider2D(offset) { SetRadius(radius); }

    float Radius() const { return radius_; }
    // Negative or non-finite radii are taken as 0.
    void SetRadius(float radius);

protected:
    bool ContainsLocal(Vec2 local) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
