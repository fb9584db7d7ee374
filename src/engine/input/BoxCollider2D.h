#pragma once

#include "engine/input/Collider2D.h"

namespace engine {

// A rectangle of `size` local units centred on the offset.
class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vec2 size, Vec2 offset = {}) : Collider2D(offset) { SetSize(size); }

    Vec2 Size() const { return size_; }
    // Negative or non-finite parts are taken as 0 (an empty box hits nothing).
    void SetSize(Vec2 size);

protected:
    bool ContainsLocal(Vec2 local) const override;

private:
    Vec2 size_{1.0f, 1.0f};
};

}  // namespace engine
