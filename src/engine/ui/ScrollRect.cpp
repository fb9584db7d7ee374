/*
 * Scrolls a content rectangle inside a view by writing the content's anchoredPosition. Drag and
 * wheel handlers compute a wanted position and hand it to SetContentPosition, while Step does the
 * same each frame for the glide and the spring-back. UpdateBounds stores both rectangles in the
 * view's local space, and CalculateOffset and the normalised-position code read those stored
 * values, so they need a refresh first whenever something has moved. The velocity field links the
 * phases: Step measures it during a drag and spends it after the release.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// How far a drag past the edge by `overStretch` shows: less and less the further it goes.
float RubberDelta(float overStretch, float viewSize) {
    // A view without size has no scale to resist against, and the division below would fail.
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    // The result keeps the sign of the stretch and approaches viewSize without reaching it. In a
    // view of 200, a pull of 100 gives 1 - 1/1.275, about 0.216, so roughly 43 units show.
    const float magnitude = std::abs(overStretch);
    return (1.0f - 1.0f / (magnitude * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretch < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` that settles in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // Keeps omega finite when elasticity is set to zero, which then acts as an almost immediate
    // snap.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (output > target)) {
        // Landing exactly on the target also leaves the speed at zero, so no leftover motion
        // carries the content past the edge on the next step.
        output = target;
        speed = dt > 0.0f ? (output - target) / dt : 0.0f;
    }
    return output;
}

}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* view = viewport.Get()) {
        return view;
    }
    return GetComponent<RectTransform>();
}

bool ScrollRect::UpdateBounds() {
    RectTransform* view = View();
    RectTransform* moved = content.Get();
    if (view == nullptr || moved == nullptr) {
        return false;
    }
    viewBounds_ = view->Rect();
    // Goes from content space through canvas space into view space, so scale or rotation between
    // the two is already part of the corners compared below.
    const Affine2D toView = view->LocalToCanvas().Inverse() * moved->LocalToCanvas();
    const RectF box = moved->Rect();
    Vec2 lo;
    Vec2 hi;
    toView.ApplyCorners(box, lo, hi);
    // Content smaller than the view counts as view-sized, grown away from its pivot.
    Vec2 size = hi - lo;
    Vec2 center = (lo + hi) * 0.5f;
    const float excessX = viewBounds_.w - size.x;
    const float excessY = viewBounds_.h - size.y;
    // The side at the pivot stays put and the other side takes the extra room. Content spanning 0
    // to 60 in a view of 100 with pivot 0 has its centre moved from 30 to 50, giving 0 to 100.
    // Afterwards the content is never smaller than the view, which CalculateOffset relies on.
    if (excessX > 0.0f) {
        center.x -= excessX * (moved->pivot.x - 0.5f);
        size.x = viewBounds_.w;
    }
    if (excessY > 0.0f) {
        center.y -= excessY * (moved->pivot.y - 0.5f);
        size.y = viewBounds_.h;
    }
    contentBounds_ = {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
    return true;
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) {
        return offset;
    }
    // Tests the stored bounds as if already shifted by `delta`. With a view of 0 to 100 and
    // content of -50 to 150, a delta of 70 puts the left edge at 20, so the offset is -20. Because
    // the content is at least view-sized, only one edge per axis can be inside the view, and the
    // order of the tests does not matter.
    const float minX = contentBounds_.x + delta.x;
    const float maxX = contentBounds_.Right() + delta.x;
    const float minY = contentBounds_.y + delta.y;
    const float maxY = contentBounds_.Bottom() + delta.y;
    if (horizontal) {
        if (minX > viewBounds_.x) {
            offset.x = viewBounds_.x - minX;
        } else if (maxX < viewBounds_.Right()) {
            offset.x = viewBounds_.Right() - maxX;
        }
    }
    if (vertical) {
        if (maxY < viewBounds_.Bottom()) {
            offset.y = viewBounds_.Bottom() - maxY;
        } else if (minY > viewBounds_.y) {
            offset.y = viewBounds_.y - minY;
        }
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vec2 position) {
    RectTransform* moved = content.Get();
    if (moved == nullptr) {
        return;
    }
    // A switched-off axis keeps its present position, whatever the caller asked for.
    if (!horizontal) {
        position.x = moved->anchoredPosition.x;
    }
    if (!vertical) {
        position.y = moved->anchoredPosition.y;
    }
    // Listeners hear only of real movement, not of every frame or event that ends where it began.
    if (position == moved->anchoredPosition) {
        return;
    }
    moved->anchoredPosition = position;
    UpdateBounds();
    onValueChanged.Invoke(NormalizedPosition());
}

Vec2 ScrollRect::NormalizedPosition() {
    if (!UpdateBounds()) {
        return {0.0f, 0.0f};
    }
    auto axis = [](float viewMin, float contentMin, float viewSize, float contentSize) {
        // Nothing to scroll, so the division below would be by zero or nearly so. The answer is
        // then just one end or the other.
        if (contentSize <= viewSize + 0.001f) {
            return viewMin > contentMin + 0.001f ? 1.0f : 0.0f;
        }
        // The share of the hidden length that lies before the view. Content of 300 starting at -50
        // in a view of 100 starting at 0 gives 50 / 200 = 0.25. Content pulled past an edge gives
        // values below 0 or above 1.
        return (viewMin - contentMin) / (contentSize - viewSize);
    };
    return {axis(viewBounds_.x, contentBounds_.x, viewBounds_.w, contentBounds_.w),
            axis(viewBounds_.y, contentBounds_.y, viewBounds_.h, contentBounds_.h)};
}

// The axes move one after the other, so onValueChanged can run twice, the first time with the old
// y.
void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetHorizontalNormalizedPosition(position.x);
    SetVerticalNormalizedPosition(position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    SetNormalizedAlong(&Vec2::x, &RectF::x, &RectF::w, x);
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    SetNormalizedAlong(&Vec2::y, &RectF::y, &RectF::h, y);
}

void ScrollRect::SetNormalizedAlong(float Vec2::*axis, float RectF::*start, float RectF::*size, float value) {
    RectTransform* moved = content.Get();
    if (moved == nullptr || !UpdateBounds() || !std::isfinite(value)) {
        return;
    }
    // The inverse of NormalizedPosition: 0.25 with 300 of content in a view of 100 at 0 wants the
    // content to start at -50. The value is not clamped, and neither the axis switches nor
    // velocity are touched, so a running glide goes on from the new place.
    const float wantedMin = viewBounds_.*start - value * (contentBounds_.*size - viewBounds_.*size);
    const float delta = wantedMin - contentBounds_.*start;
    if (std::abs(delta) > 0.0001f) {
        moved->anchoredPosition.*axis += delta;
        UpdateBounds();
        onValueChanged.Invoke(NormalizedPosition());
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    RectTransform* view = View();
    RectTransform* moved = content.Get();
    if (!IsActiveAndEnabled() || view == nullptr || moved == nullptr) {
        return;
    }
    UpdateBounds();
    // Measured in the view's space, which stays still while the content moves, and from the press
    // point, so travel before the drag was recognised counts too.
    pointerStart_ = view->ScreenToLocal(event.pressPosition);
    contentStart_ = moved->anchoredPosition;
    velocity = {0.0f, 0.0f};
    dragging_ = true;
    event.used = true;
}

void ScrollRect::OnDrag(PointerEventData& event) {
    RectTransform* view = View();
    RectTransform* moved = content.Get();
    if (!dragging_ || !IsActiveAndEnabled() || view == nullptr || moved == nullptr) {
        return;
    }
    UpdateBounds();
    const Vec2 local = view->ScreenToLocal(event.position);
    // Worked out from the start of the drag rather than added up per event, so rounding does not
    // build up and the content returns when the pointer does.
    Vec2 position = contentStart_ + (local - pointerStart_);
    const Vec2 offset = CalculateOffset(position - moved->anchoredPosition);
    // First pins the content to the edge; Elastic then gives back a reduced part of the excess.
    // Pulled 100 past the edge of a 200 view, offset is -100 and RubberDelta about -43, so the
    // content ends 43 past the edge.
    position += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0.0f) {
            position.x -= RubberDelta(offset.x, viewBounds_.w);
        }
        if (offset.y != 0.0f) {
            position.y -= RubberDelta(offset.y, viewBounds_.h);
        }
    }
    SetContentPosition(position);
    event.used = true;
}

void ScrollRect::OnEndDrag(PointerEventData& event) {
    (void)event;
    // The velocity stays, and the next Step turns it into the glide.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& event, Vec2 scroll) {
    RectTransform* moved = content.Get();
    if (!IsActiveAndEnabled() || moved == nullptr || !UpdateBounds()) {
        return;
    }
    Vec2 delta{scroll.x, -scroll.y};
    // With a single scrolling axis, the stronger wheel direction drives it, so a sideways wheel
    // also scrolls a vertical list.
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) {
            delta.y = delta.x;
        }
        delta.x = 0.0f;
    } else if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) {
            delta.x = delta.y;
        }
        delta.y = 0.0f;
    }
    Vec2 position = moved->anchoredPosition + delta * scrollSensitivity;
    // The wheel stops at the edge even in Elastic mode; only drags and glides can go beyond it.
    if (movementType != MovementType::Unrestricted) {
        position += CalculateOffset(position - moved->anchoredPosition);
    }
    velocity = {0.0f, 0.0f};
    SetContentPosition(position);
    event.used = true;
}

void ScrollRect::LateUpdate() {
    Step(GetTime().UnscaledDeltaTime());
}

void ScrollRect::Step(float dt) {
    RectTransform* moved = content.Get();
    // The release speed below divides by dt.
    if (moved == nullptr || dt <= 0.0f) {
        return;
    }
    // Layout may still change the rectangles, so it has to run before the bounds are read.
    GetWorld().System<engine::UiSystem>().UpdateLayout(GetWorld());
    if (!UpdateBounds()) {
        return;
    }
    const Vec2 offset = CalculateOffset({0.0f, 0.0f});
    // During a drag OnDrag owns the position. Content at rest inside the view is skipped.
    if (!dragging_ && (offset != Vec2{0.0f, 0.0f} || velocity != Vec2{0.0f, 0.0f})) {
        Vec2 position = moved->anchoredPosition;
        float* pos[2] = {&position.x, &position.y};
        float* speed[2] = {&velocity.x, &velocity.y};
        const float offsets[2] = {offset.x, offset.y};
        const bool enabled[2] = {horizontal, vertical};
        for (int axis = 0; axis < 2; ++axis) {
            // Clearing the speed keeps an old glide from resuming when the axis is switched on
            // again.
            if (!enabled[axis]) {
                *speed[axis] = 0.0f;
                continue;
            }
            // Past an edge the spring takes over the glide speed; otherwise inertia slows it.
            // Raising the rate to the power dt makes the slowdown independent of frame rate: at
            // 0.135, a speed of 1000 falls to 135 after one second, however many steps that took.
            if (movementType == MovementType::Elastic && offsets[axis] != 0.0f) {
                const float target = *pos[axis] + offsets[axis];
                *pos[axis] = SmoothDamp(*pos[axis], target, *speed[axis], elasticity, dt);
                if (std::abs(*speed[axis]) < 1.0f) {
                    *speed[axis] = 0.0f;
                    // Without speed the spring only creeps: settle once less than half a unit is left.
                    if (std::abs(target - *pos[axis]) < 0.5f) {
                        *pos[axis] = target;
                    }
                }
            } else if (inertia) {
                *speed[axis] *= std::pow(decelerationRate, dt);
                // The decay alone would never reach zero, and Step would keep moving the content
                // by tiny amounts.
                if (std::abs(*speed[axis]) < 1.0f) {
                    *speed[axis] = 0.0f;
                }
                *pos[axis] += *speed[axis] * dt;
            } else {
                *speed[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            position += CalculateOffset(position - moved->anchoredPosition);
        }
        SetContentPosition(position);
    }
    if (dragging_ && inertia) {
        // The release speed: the drag's recent movement, smoothed over a few frames.
        if (hasPrevious_) {
            // Blends towards the latest speed by dt * 10: a frame of 0.016 s counts for 16
            // percent, and one of 0.1 s or longer replaces the old value.
            const Vec2 fresh = (moved->anchoredPosition - previousPosition_) / dt;
            velocity = Vec2::Lerp(velocity, fresh, std::min(1.0f, dt * 10.0f));
        }
    }
    // Recorded outside drags as well, so the first step of a drag has a recent position to measure
    // from.
    previousPosition_ = moved->anchoredPosition;
    hasPrevious_ = true;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity = {0.0f, 0.0f};
    // Prevents a move made while disabled from being read as one frame of speed.
    hasPrevious_ = false;
}

}  // namespace engine
