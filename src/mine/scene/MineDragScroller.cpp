/*
 * Moves its object vertically while a touch is held: Update measures the first touch against the
 * press point and Step applies it.
 */
#include "mine/scene/MineDragScroller.h"

#include <algorithm>

#include "engine/render/CameraComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"

namespace deadrock {

void MineDragScroller::Start() {
    // Replaces limits set before Start.
    lowest = -96.0f;
    highest = -0.44f;
}

void MineDragScroller::Update() {
    engine::EventSystem* events = GetWorld().FindSystem<engine::EventSystem>();
    const bool held = events != nullptr && !events->Touches().empty();
    const bool pressedNow = held && !wasHeld_;
    // Stored before the early return, so a release is recorded and the next touch counts as a
    // press.
    wasHeld_ = held;
    if (!held) {
        return;
    }
    const engine::Vec2 position = events->Touches().front().position;
    // Stays zero without a camera on this object.
    engine::Vec2 delta;
    if (auto* camera = GetGameObject().GetComponent<engine::CameraComponent>()) {
        const engine::Vec2 now = camera->ScreenToViewport(position);
        const engine::Vec2 press = camera->ScreenToViewport(pressPosition);
        delta = {now.x - press.x, now.y - press.y};
    }
    Step(pressedNow, held, position, delta);
}

void MineDragScroller::Step(bool pressedNow, bool held, engine::Vec2 screenPosition,
                            engine::Vec2 viewportDelta) {
    // The delta passed in a press frame still refers to the previous press, so it is dropped.
    if (pressedNow) {
        pressPosition = screenPosition;
        return;
    }
    if (!held) {
        return;
    }
    // Per second, so the speed does not depend on the frame rate.
    engine::Transform& transform = GetTransform();
    engine::Vector3 position = transform.Position();
    // At speed 2, a delta of 0.25 over 0.02 s adds 0.01.
    position.y = std::clamp(position.y + viewportDelta.y * speed * GetTime().DeltaTime(), lowest, highest);
    transform.SetPosition(position);
}

}  // namespace deadrock
