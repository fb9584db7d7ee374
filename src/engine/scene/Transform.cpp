/*
 * Computes where an object sits in the world from its local position, angles and scale and those
 * of its parents. The setters store a local value and mark the cached matrix dirty down the
 * hierarchy; World() rebuilds it on the next read, parent first. Mapping back to local space does
 * not use that cache but undoes one level at a time through ToLocal. The parent and child links
 * belong to the GameObject, so each walk up or down goes through owner_.
 */
#include "engine/scene/Transform.h"

#include <numbers>

#include "engine/scene/GameObject.h"

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

struct Rotation {
    float m[3][3];
};

// R = Ry · Rx · Rz (z applied first).
Rotation RotationOf(const Vector3& eulerDegrees) {
    const float cx = std::cos(eulerDegrees.x * kDegToRad), sx = std::sin(eulerDegrees.x * kDegToRad);
    const float cy = std::cos(eulerDegrees.y * kDegToRad), sy = std::sin(eulerDegrees.y * kDegToRad);
    const float cz = std::cos(eulerDegrees.z * kDegToRad), sz = std::sin(eulerDegrees.z * kDegToRad);
    Rotation r{};
    // With x and y at 0 this reduces to the plain 2D rotation: z = 90 gives m[0][1] = -1 and
    // m[1][0] = 1, turning (1, 0, 0) into (0, 1, 0), up to rounding.
    r.m[0][0] = cy * cz + sy * sx * sz;
    r.m[0][1] = -cy * sz + sy * sx * cz;
    r.m[0][2] = sy * cx;
    r.m[1][0] = cx * sz;
    r.m[1][1] = cx * cz;
    r.m[1][2] = -sx;
    r.m[2][0] = -sy * cz + cy * sx * sz;
    r.m[2][1] = sy * sz + cy * sx * cz;
    r.m[2][2] = cy * cx;
    return r;
}

float SafeDivide(float value, float divisor) {
    return divisor == 0.0f ? 0.0f : value / divisor;
}

}  // namespace

Vector3 Transform::Matrix::Apply(const Vector3& p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + t.x,
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + t.y,
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + t.z};
}

Transform* Transform::Parent() const {
    GameObject* parent = owner_.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

size_t Transform::ChildCount() const {
    return owner_.ChildCount();
}

Transform* Transform::GetChild(size_t index) const {
    GameObject* child = owner_.GetChild(index);
    return child ? &child->GetTransform() : nullptr;
}

void Transform::SetLocalPosition(const Vector3& position) {
    localPosition_ = position;
    MarkWorldDirty();
}

void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    localEuler_ = degrees;
    MarkWorldDirty();
}

void Transform::SetLocalRotationZ(float degrees) {
    localEuler_.z = degrees;
    MarkWorldDirty();
}

void Transform::SetLocalScale(const Vector3& scale) {
    localScale_ = scale;
    MarkWorldDirty();
}

Vector3 Transform::Position() const {
    return World().t;
}

void Transform::SetPosition(const Vector3& worldPosition) {
    const Transform* parent = Parent();
    // The world point is expressed in the parent's space, which is where localPosition_ lives.
    // Under an unrotated root parent at (10, 0, 0) with scale 2, world x = 14 becomes (14 - 10) /
    // 2 = 2.
    SetLocalPosition(parent ? parent->InverseTransformPoint(worldPosition) : worldPosition);
}

// The sum is not wrapped to one turn: 350 under a parent at 20 reads 370.
float Transform::WorldRotationZ() const {
    float total = 0.0f;
    for (const Transform* t = this; t != nullptr; t = t->Parent()) {
        total += t->localEuler_.z;
    }
    return total;
}

void Transform::SetWorldRotationZ(float degrees) {
    const Transform* parent = Parent();
    // Only the parents' share is subtracted: a target of 90 under parents totalling 30 stores 60.
    SetLocalRotationZ(parent ? degrees - parent->WorldRotationZ() : degrees);
}

Vector3 Transform::LossyScale() const {
    Vector3 scale = Vector3::One();
    for (const Transform* t = this; t != nullptr; t = t->Parent()) {
        // Multiplied axis by axis without regard to rotation, unlike the matrix built in World().
        scale = {scale.x * t->localScale_.x, scale.y * t->localScale_.y, scale.z * t->localScale_.z};
    }
    return scale;
}

Vector3 Transform::TransformPoint(const Vector3& localPoint) const {
    return World().Apply(localPoint);
}

Vector3 Transform::InverseTransformPoint(const Vector3& worldPoint) const {
    const Transform* parent = Parent();
    // The recursion reaches the root before any ToLocal runs, so levels are undone from the
    // outermost inwards.
    return ToLocal(parent ? parent->InverseTransformPoint(worldPoint) : worldPoint);
}

Vector3 Transform::ToLocal(const Vector3& parentPoint) const {
    // Undo translation, rotation (its transpose) and scale, one level at a time, so that a zero scale
    // collapses its axis to 0 instead of poisoning the result.
    const Vector3 d = parentPoint - localPosition_;
    const Rotation r = RotationOf(localEuler_);
    const Vector3 unrotated{r.m[0][0] * d.x + r.m[1][0] * d.y + r.m[2][0] * d.z,
                            r.m[0][1] * d.x + r.m[1][1] * d.y + r.m[2][1] * d.z,
                            r.m[0][2] * d.x + r.m[1][2] * d.y + r.m[2][2] * d.z};
    return {SafeDivide(unrotated.x, localScale_.x), SafeDivide(unrotated.y, localScale_.y),
            SafeDivide(unrotated.z, localScale_.z)};
}

Affine2D Transform::WorldMatrix2D() const {
    const Matrix& w = World();
    // Passes the x column, the y column and then the translation, dropping depth. A y angle of 60
    // alone gives w.m[0][0] = 0.5, which draws the object at half width.
    return Affine2D{w.m[0][0], w.m[1][0], w.m[0][1], w.m[1][1], w.t.x, w.t.y};
}

void Transform::MarkWorldDirty() {
    // A dirty transform always has dirty descendants (a child recomputes through its parent first), so
    // the walk can stop at the first one already dirty.
    if (worldDirty_) {
        return;
    }
    // Set before visiting the children, which keeps the rule that nothing below a dirty transform
    // is clean.
    worldDirty_ = true;
    const size_t count = owner_.ChildCount();
    for (size_t i = 0; i < count; ++i) {
        owner_.GetChild(i)->GetTransform().MarkWorldDirty();
    }
}

// The returned reference points at the cache, so its contents change when a later call recomputes
// it.
const Transform::Matrix& Transform::World() const {
    if (!worldDirty_) {
        return world_;
    }
    const Rotation r = RotationOf(localEuler_);
    Matrix local;
    const float s[3] = {localScale_.x, localScale_.y, localScale_.z};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Scaling the columns means scale acts along the object's own axes, before rotation.
            local.m[row][col] = r.m[row][col] * s[col];
        }
    }
    local.t = localPosition_;
    if (const Transform* parent = Parent()) {
        // This call cleans the parent before this transform is marked clean, so a later change to
        // the parent is still passed down by MarkWorldDirty.
        const Matrix& p = parent->World();
        Matrix combined;
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                combined.m[row][col] = p.m[row][0] * local.m[0][col] + p.m[row][1] * local.m[1][col] +
                                       p.m[row][2] * local.m[2][col];
            }
        }
        // The local position is a point in the parent's space: x = 3 under an unrotated root
        // parent at x = 10 with scale 2 lands at 16.
        combined.t = p.Apply(local.t);
        world_ = combined;
    } else {
        world_ = local;
    }
    worldDirty_ = false;
    return world_;
}

}  // namespace engine
