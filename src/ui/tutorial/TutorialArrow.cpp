/*
 * Turns an elapsed time into a cosine bob added to the rest point; setting the point or advancing
 * the time moves the arrow at once.
 */
#include "ui/tutorial/TutorialArrow.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace deadrock {

void TutorialArrow::SetRestPosition(const engine::Vector3& position) {
    rest_ = position;
    Apply();
}

float TutorialArrow::BounceOffset() const {
    // Up in one bounce time, down in the next, eased at both ends.
    const float cycle = std::fmod(elapsed_, 2.0f * kBounceSeconds) / kBounceSeconds;
    // At 0.975 s the cycle is 1.5, so the phase folds back to 0.5 and a scene arrow stands 0.1
    // above its rest point.
    const float phase = cycle <= 1.0f ? cycle : 2.0f - cycle;
    return BounceHeight() * 0.5f * (1.0f - std::cos(std::numbers::pi_v<float> * phase));
}

void TutorialArrow::Advance(float seconds) {
    if (std::isfinite(seconds) && seconds > 0.0f) {
        // Wrapping at 1.3 s keeps the float precise however long the arrow bobs.
        elapsed_ = std::fmod(elapsed_ + seconds, 2.0f * kBounceSeconds);
    }
    Apply();
}

void TutorialArrow::OnEnable() {
    elapsed_ = 0.0f;
}

void TutorialArrow::Update() {
    Advance(GetTime().UnscaledDeltaTime());
}

void TutorialArrow::PlaceAt(const engine::Vector3& position) {
    GetTransform().SetPosition(position);
}

void TutorialArrow::Apply() {
    engine::Vector3 position = rest_;
    position.y += BounceOffset();
    PlaceAt(position);
}

}  // namespace deadrock
