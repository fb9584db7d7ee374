#pragma once

#include "engine/math/Vec2.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace deadrock {

// A bar in the 2D scene that fills from empty to full over a given time and then hides itself (the
// loading and unloading of the transporters and the elevator cabin). It follows real time, so a change
// of the game's time scale neither slows nor stops it.
class TimedProgressBar : public engine::Component {
public:
    // Shorter fills are not worth showing.
    static constexpr float kMinSeconds = 0.5f;

    // The bar; drawn sliced so that its size can be set.
    engine::Handle<engine::SpriteRenderer> barSprite;

    // Begins a fill of that length from empty; lengths below kMinSeconds (or not finite) are ignored and
    // leave the bar as it is.
    void StartFill(float seconds);
    // Starts or stops the filling and shows or hides the bar's object.
    void SetVisible(bool visible);
    // Sets the bar to that share (clamped to 0..1) of its full width, at full height. The first call
    // takes the full size from the bar as it is then.
    void SetFill(float fraction);

    bool Running() const { return running_; }
    engine::Vec2 FullSize() const { return fullSize_; }
    double StartTime() const { return startTime_; }
    float Duration() const { return duration_; }

protected:
    void Update() override;

private:
    engine::Vec2 fullSize_{0.0f, 0.0f};
    bool running_ = false;
    double startTime_ = 0.0;
    float duration_ = 0.0f;
};

}  // namespace deadrock
