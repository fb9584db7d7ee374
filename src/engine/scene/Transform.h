#pragma once

#include <cstddef>

#include "engine/math/Affine2D.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

// Position, rotation and scale of a GameObject relative to its parent. Angles are in degrees, applied z
// first, then x, then y; in the 2D game x and y rotations only foreshorten (a card flip). A zero scale is
// allowed: points cannot be mapped back through it and come out at 0 on that axis instead of infinity.
// The world matrix is cached and recomputed only after this transform or one of its parents changed.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return owner_; }
    Transform* Parent() const;
    size_t ChildCount() const;
    Transform* GetChild(size_t index) const;

    const Vector3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& position);
    const Vector3& LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(const Vector3& degrees);
    float LocalRotationZ() const { return localEuler_.z; }
    void SetLocalRotationZ(float degrees);
    const Vector3& LocalScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale);

    Vector3 Position() const;
    void SetPosition(const Vector3& worldPosition);
    // The sum of the z angles up the hierarchy (the on-screen turn in 2D).
    float WorldRotationZ() const;
    void SetWorldRotationZ(float degrees);
    // The product of the local scales up the hierarchy.
    Vector3 LossyScale() const;

    Vector3 TransformPoint(const Vector3& localPoint) const;
    Vector3 InverseTransformPoint(const Vector3& worldPoint) const;

    // The local-to-world map in the xy plane, for drawing; Position().z serves for sorting.
    Affine2D WorldMatrix2D() const;

    // Called by the hierarchy when the parent changed.
    void MarkWorldDirty();

private:
    struct Matrix {
        float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        Vector3 t;
        Vector3 Apply(const Vector3& p) const;
    };
    const Matrix& World() const;
    Vector3 ToLocal(const Vector3& parentPoint) const;

    GameObject& owner_;
    Vector3 localPosition_;
    Vector3 localEuler_;
    Vector3 localScale_ = Vector3::One();
    mutable Matrix world_;
    mutable bool worldDirty_ = true;
};

}  // namespace engine
