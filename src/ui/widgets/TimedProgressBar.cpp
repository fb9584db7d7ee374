/*
 * Drives a sprite's width from elapsed real time. StartFill stamps the start and the length,
 * Update turns the elapsed share into a SetFill call, and once the time is past it hides the bar
 * and stops. An accepted StartFill during a fill restarts it from empty.
 */
#include "ui/widgets/TimedProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace deadrock {

void TimedProgressBar::StartFill(float seconds) {
    if (!std::isfinite(seconds) || seconds < kMinSeconds) {
        return;
    }
    SetVisible(true);
    startTime_ = GetTime().RealtimeSinceStartup();
    duration_ = seconds;
    SetFill(0.0f);
}

void TimedProgressBar::SetVisible(bool visible) {
    running_ = visible;
    if (engine::SpriteRenderer* bar = barSprite.Get()) {
        bar->GetGameObject().SetActive(visible);
    }
}

void TimedProgressBar::SetFill(float fraction) {
    engine::SpriteRenderer* bar = barSprite.Get();
    if (bar == nullptr) {
        engine::LogWarning("progress bar \"{}\" has no bar sprite", GetGameObject().Name());
        return;
    }
    // A zero size marks the full size as not yet read. It must be taken before the first SetSize,
    // since later the sprite reports the shrunken width.
    if (fullSize_.x == 0.0f && fullSize_.y == 0.0f) {
        fullSize_ = bar->Size();
    }
    if (bar->DrawMode() != engine::SpriteDrawMode::Sliced) {
        bar->SetDrawMode(engine::SpriteDrawMode::Sliced);
    }
    // std::clamp would let NaN through, so non-finite shares become 0 first.
    const float share = std::isfinite(fraction) ? std::clamp(fraction, 0.0f, 1.0f) : 0.0f;
    bar->SetSize({fullSize_.x * share, fullSize_.y});
}

void TimedProgressBar::Update() {
    if (!running_) {
        return;
    }
    const double elapsed = GetTime().RealtimeSinceStartup() - startTime_;
    // With a duration of 2 s, 0.5 s elapsed gives 0.25; exactly 2 s still draws a full bar, and
    // only later is it hidden.
    if (elapsed <= duration_) {
        SetFill(static_cast<float>(elapsed / duration_));
    } else {
        SetVisible(false);
    }
}

}  // namespace deadrock
