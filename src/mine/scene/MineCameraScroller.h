#pragma once

#include <cstdint>
#include <deque>

#include "core/services/IMineViewScroll.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {
class CameraComponent;
class EventSystem;
}  // namespace engine

namespace deadrock {

// Lets the player drag the mine view up and down, glide on after a swipe, and keeps it between the bottom
// limit the controller sets and the continent theme's top height. Runs after every other frame step.
// The pointer is the event system's first touch (the mouse while a button is held).
class MineCameraScroller : public engine::Component, public IMineViewScroll {
public:
    static constexpr size_t kMaxSamples = 5;
    static constexpr float kScrollSeconds = 0.5f;

    float minY = -95.0f;
    float velocity = 0.0f;  // viewport heights per second; 0: no glide
    std::deque<float> samples;
    // A press in progress re-anchors before it moves the view: at start, after a release, and after any
    // frame in which the step did not run (switched off, pointer over the interface).
    bool needsAnchor = true;
    bool moved = false;
    float lastPointerY = 0.0f;
    float dragFactor = 19.2f;
    float targetY = 0.0f;
    float glideCutoff = 0.5f;
    float glideDecay = 1.0f;
    double releaseTime = 0.0;
    bool isAllowed = true;

    void ScrollTo(float y);
    // To the continent theme's top height (the default without a theme).
    void ScrollToTop();

    // The tutorial's switch: off while a tip needs the view to stay put.
    void SetScrollingEnabled(bool enabled) override { SetEnabled(enabled); }
    bool ScrollingEnabled() const override { return Enabled(); }
    void ScrollToShow(float worldY) override;

    // One step with the pointer given directly (the frame step reads it from the event system): `held`
    // the primary button is down, `pointerY` its height in the viewport (0 bottom, 1 top), `overUi` it is
    // over an interface element.
    void Step(bool held, float pointerY, bool overUi);

protected:
    void LateUpdate() override;

private:
    engine::Tween scrollTween_;
    bool wasHeld_ = false;
    int64_t lastStepFrame_ = -2;
};

}  // namespace deadrock
