/*
 * Scales the pitch of the sound component on the same object by one random factor at start; later
 * effects play at the result.
 */
#include "ui/sound/RandomPitch.h"

#include <algorithm>
#include <cmath>

#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Random.h"
#include "ui/sound/SoundManager.h"

namespace deadrock {

namespace {

constexpr float kMaxVariation = 0.99f;

}  // namespace

float RandomPitch::Vary(float pitch, float variationPercent, engine::Random& random) {
    if (!std::isfinite(variationPercent)) {
        return pitch;
    }
    // 10 gives a spread of 0.1 and factors from 0.9 to 1.1; 250 is cut to 0.99, so the factor
    // stays near 0.01 or above.
    const float spread = std::min(std::fabs(variationPercent) / 100.0f, kMaxVariation);
    return pitch * (1.0f + random.Range(-spread, spread));
}

void RandomPitch::Start() {
    SoundManager* source = GetComponent<SoundManager>();
    if (source == nullptr) {
        engine::LogDebug("\"{}\" has no audio source to vary", GetGameObject().Name());
        return;
    }
    source->SetPitch(Vary(source->Pitch(), variationPercent, engine::Random::Current()));
}

}  // namespace deadrock
