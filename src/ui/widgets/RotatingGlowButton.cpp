#include "ui/widgets/RotatingGlowButton.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace deadrock {

void RotatingGlowButton::Update() {
    GameButton::Update();
    engine::GameObject* glow = GetGameObject().FindChild(kGlowChild);
    if (glow == nullptr) {
        return;
    }
    engine::Transform& transform = glow->GetTransform();
    // Kept within one turn so that hours of turning lose no precision.
    const float angle = transform.LocalRotationZ() + kDegreesPerSecond * GetTime().UnscaledDeltaTime();
    transform.SetLocalRotationZ(std::fmod(angle, 360.0f));
}

}  // namespace deadrock
