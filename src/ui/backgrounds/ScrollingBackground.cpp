/*
 * Scrolls two sprite copies to the left as one endless strip. Start places them exactly one width
 * apart, and Step keeps them so because it moves both by the same amount and wraps by a whole two
 * widths. Until Start has measured the width it is 0, and Step then moves without wrapping.
 */
#include "ui/backgrounds/ScrollingBackground.h"

#include "core/data/ScreenMetrics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Random.h"

namespace deadrock {

namespace {

engine::Transform* TransformOf(const engine::Handle<engine::SpriteRenderer>& renderer) {
    engine::SpriteRenderer* sprite = renderer.Get();
    return sprite != nullptr ? &sprite->GetTransform() : nullptr;
}

void SetLocalX(engine::Transform& transform, float x) {
    engine::Vector3 position = transform.LocalPosition();
    position.x = x;
    transform.SetLocalPosition(position);
}

}  // namespace

void ScrollingBackground::Start() {
    engine::SpriteRenderer* renderer = first.Get();
    engine::Transform* a = TransformOf(first);
    engine::Transform* b = TransformOf(second);
    if (renderer == nullptr || a == nullptr || b == nullptr) {
        return;
    }
    width = renderer->GetSprite().PixelSize().x / ScreenMetrics::PixelsPerUnit;
    // A random phase, so that two scenes never show the same strip.
    const float x = engine::Random::Current().Range(-width / 2.0f, 0.0f);
    SetLocalX(*a, x);
    SetLocalX(*b, x + width);
}

void ScrollingBackground::Step() {
    const float move = kPixelsPerFrame / ScreenMetrics::PixelsPerUnit;
    // The x at which a centred sprite has wholly left a screen centred on 0: with a sprite 20 wide
    // and a screen 10 wide, -10 - 5 = -15.
    const float leftEdge = -width / 2.0f - ScreenMetrics::WorldWidth / 2.0f;
    for (engine::Transform* transform : {TransformOf(first), TransformOf(second)}) {
        if (transform != nullptr) {
            SetLocalX(*transform, transform->LocalPosition().x - move);
        }
    }
    // A zero width would wrap on every frame without moving anything useful.
    if (width <= 0.0f) {
        return;
    }
    for (engine::Transform* transform : {TransformOf(first), TransformOf(second)}) {
        if (transform != nullptr && transform->LocalPosition().x < leftEdge) {
            // Adding, not assigning, keeps the overshoot: a copy at -15.05 goes to 24.95, still 20
            // from its partner at 4.95.
            SetLocalX(*transform, transform->LocalPosition().x + 2.0f * width);
        }
    }
}

}  // namespace deadrock
