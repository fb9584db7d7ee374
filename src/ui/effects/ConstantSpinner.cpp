#include "ui/effects/ConstantSpinner.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace deadrock {

namespace {

// The turn about z of the parent chain; x and y turns only foreshorten in 2D and are taken as local.
float ParentRotationZ(const engine::Transform& transform) {
    const engine::Transform* parent = transform.Parent();
    return parent != nullptr ? parent->WorldRotationZ() : 0.0f;
}

}  // namespace

void ConstantSpinner::Start() {
    const engine::Vector3& local = GetTransform().LocalEulerAngles();
    euler = {local.x, local.y, GetTransform().WorldRotationZ()};
}

void ConstantSpinner::Update() {
    // Kept within one turn so that hours of spinning lose no precision.
    euler.y = std::fmod(euler.y + kDegreesPerSecond * GetTime().DeltaTime(), 360.0f);
    GetTransform().SetLocalEulerAngles({euler.x, euler.y, euler.z - ParentRotationZ(GetTransform())});
}

}  // namespace deadrock
