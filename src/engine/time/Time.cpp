/*
 * Turns a frame's raw step into game time, which is capped and then scaled, and into real time,
 * which takes the whole step.
 */
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Time::Advance(double unscaledDeltaSeconds) {
    if (!std::isfinite(unscaledDeltaSeconds) || unscaledDeltaSeconds < 0.0) {
        unscaledDeltaSeconds = 0.0;
    }
    ++frameCount_;
    unscaledDeltaTime_ = static_cast<float>(unscaledDeltaSeconds);
    realtime_ += unscaledDeltaSeconds;
    // Capping comes before scaling: a 2 s hitch with a 0.25 s cap and scale 2 adds 0.5 s.
    const float gameStep = std::min(unscaledDeltaTime_, maximumDeltaTime_);
    deltaTime_ = gameStep * timeScale_;
    time_ += deltaTime_;
}

void Time::SetTimeScale(float scale) {
    if (std::isfinite(scale) && scale >= 0.0f) {
        timeScale_ = scale;
    }
}

void Time::SetMaximumDeltaTime(float seconds) {
    if (std::isfinite(seconds) && seconds > 0.0f) {
        maximumDeltaTime_ = seconds;
    }
}

}  // namespace engine
