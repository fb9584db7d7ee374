/*
 * Turns pointer movement into the camera's height. LateUpdate reads the first touch and hands it
 * to Step, which drags while held, glides after a release and clamps the result. Step starts from
 * the transform's present height, so movement by the scroll tween is kept and merely limited.
 */
#include "mine/scene/MineCameraScroller.h"

#include <algorithm>
#include <numeric>

#include "engine/render/CameraComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/EventSystem.h"
#include "mine/background/MineContinentTheme.h"
#include "ui/widgets/UIHelpers.h"

namespace deadrock {

void MineCameraScroller::ScrollTo(float y) {
    // The old tween is ended first, otherwise two tweens would pull the camera to different
    // heights.
    scrollTween_.Kill();
    scrollTween_ = GetWorld().System<engine::Tweener>().MoveY(GetTransform(), y, kScrollSeconds);
}

void MineCameraScroller::ScrollToTop() {
    ScrollTo(MineContinentTheme::CurrentTopCameraY());
}

void MineCameraScroller::ScrollToShow(float worldY) {
    const float top = MineContinentTheme::CurrentTopCameraY();
    // The lower bound is the smaller of minY and top because std::clamp needs its bounds in order.
    ScrollTo(std::clamp(worldY, std::min(minY, top), top));
}

void MineCameraScroller::LateUpdate() {
    // The world's event system (none in a world that never made one).
    engine::EventSystem* events = GetWorld().FindSystem<engine::EventSystem>();
    bool held = false;
    float pointerY = lastPointerY;
    if (events != nullptr && !events->Touches().empty()) {
        held = true;
        if (auto* camera = GetGameObject().GetComponent<engine::CameraComponent>()) {
            pointerY = camera->ScreenToViewport(events->Touches().front().position).y;
        }
    }
    // The interface hit test lays the canvases out; it only matters while the pointer is down, a release
    // is due, or the view moves on its own.
    const bool matters = held || wasHeld_ || velocity != 0.0f || scrollTween_.IsActive();
    Step(held, pointerY, events != nullptr && matters && UIHelpers::IsPointerOverUI(GetWorld()));
}

void MineCameraScroller::Step(bool held, float y, bool overUi) {
    const engine::Time& time = GetTime();
    const int64_t frame = time.FrameCount();
    // Leaving before lastStepFrame_ is written is what makes the next allowed step notice the gap
    // and anchor anew.
    if (!isAllowed || overUi) {
        return;
    }
    // A frame without a step (or the first one) leaves the pointer where it was seen last: anchor anew
    // rather than jump by the distance moved meanwhile.
    if (frame != lastStepFrame_ + 1) {
        needsAnchor = true;
        wasHeld_ = false;
    }
    lastStepFrame_ = frame;
    const float dt = time.DeltaTime();
    const double now = time.TimeSinceStart();
    engine::Transform& transform = GetTransform();
    targetY = transform.Position().y;

    const bool pressed = held && !wasHeld_;
    const bool released = !held && wasHeld_;
    wasHeld_ = held;
    if (pressed) {
        needsAnchor = false;
        moved = false;
        velocity = 0.0f;
        lastPointerY = y;
    }
    if (released) {
        needsAnchor = true;
        if (moved) {
            // The glide starts at the mean of the last samples rather than the final one, so one
            // uneven frame does not decide its speed.
            velocity = samples.empty() ? 0.0f
                                       : std::accumulate(samples.begin(), samples.end(), 0.0f) /
                                             static_cast<float>(samples.size());
            samples.clear();
            releaseTime = now;
        }
        moved = false;
    }
    if (held) {
        if (needsAnchor) {
            needsAnchor = false;
            velocity = 0.0f;
            moved = false;
        } else {
            // The view follows the finger: a pointer rising from 0.5 to 0.6 lowers the camera by
            // 0.1 * 19.2 = 1.92 units.
            targetY -= (y - lastPointerY) * dragFactor;
            if (y != lastPointerY) {
                moved = true;
            }
        }
        // A frame of zero length would divide by zero, so it gives no sample.
        if (dt > 0.0f) {
            samples.push_back((y - lastPointerY) / dt);
            if (samples.size() > kMaxSamples) {
                samples.pop_front();
            }
        }
        lastPointerY = y;
    }
    if (velocity != 0.0f && !held) {
        // Speed falls linearly with the time since release. With the defaults, 0.25 s leaves 75
        // percent of it, and the first step past 0.5 s still moves the view before the glide ends.
        const float t = std::clamp(static_cast<float>(now - releaseTime) / glideDecay, 0.0f, 1.0f);
        const float v = velocity * (1.0f - t);
        if (t > glideCutoff) {
            velocity = 0.0f;
        }
        targetY -= v * std::max(dt, 0.0f) * dragFactor;
    }
    const float top = MineContinentTheme::CurrentTopCameraY();
    targetY = std::clamp(targetY, std::min(minY, top), top);
    const engine::Vector3 position = transform.Position();
    transform.SetPosition({0.0f, targetY, position.z});
}

}  // namespace deadrock
