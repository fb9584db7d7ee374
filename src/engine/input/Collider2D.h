#pragma once

#include "engine/math/RectF.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace engine {

// A tappable shape of a world object, placed by the object's transform (rotation and scale included).
// Colliders take part in world raycasts while they are active and enabled.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset) { offset_ = offset; }

    // Whether the world point lies inside the shape. Never true through a zero scale.
    bool OverlapPoint(Vec2 worldPoint) const;

protected:
    Collider2D() = default;
    explicit Collider2D(Vec2 offset) : offset_(offset) {}

    // Whether a point of the object's local space, relative to the offset, is inside.
    virtual bool ContainsLocal(Vec2 local) const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2D;

    Vec2 offset_;
    bool registered_ = false;
};

}  // namespace engine
