/*
 * Start looks up the image once and runs Drift, an endless coroutine that moves this component's
 * own transform, not the image's. Each pass rolls new values, places the object at the right edge,
 * starts one tween and sleeps until the next pass.
 */
#include "ui/effects/DriftingImage.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Random.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace deadrock {

void DriftingImage::Start() {
    image = GetGameObject().GetComponentInChildren<engine::Image>(true);
    if (!image) {
        return;
    }
    StartRoutine(Drift());
}

engine::Routine DriftingImage::Drift() {
    for (;;) {
        engine::Image* picture = image.Get();
        if (picture == nullptr) {
            co_return;  // the image went away on its own
        }
        engine::Random& random = engine::Random::Current();
        // The integer range leaves out its upper bound, so a crossing takes 15 to 29 seconds.
        travelSeconds_ = random.Range(15, 30);
        const float scale = random.Range(0.6f, 1.0f);
        float width = 0.0f;
        if (auto* rect = picture->GetComponent<engine::RectTransform>()) {
            width = rect->Size().x;
        }
        const int halfHeight = travelHeight / 2;
        const int y = random.Range(-halfHeight, halfHeight);
        // With 1400 of travel, an image 200 wide goes from 800 to -800.
        const float edge = static_cast<float>(travelWidth / 2) + width / 2.0f;
        engine::Transform& transform = GetTransform();
        GetWorld().System<engine::Tweener>().KillTweensOf(transform);
        transform.SetLocalPosition({edge, static_cast<float>(y), 0.0f});
        transform.SetLocalScale({scale, scale, 0.0f});
        GetWorld().System<engine::Tweener>().LocalMoveX(transform, -edge, static_cast<float>(travelSeconds_));
        // Never shorter than the move, so the next pass does not cut a crossing short.
        co_await engine::WaitSeconds(travelSeconds_ + random.Range(0.0f, 3.0f));
    }
}

}  // namespace deadrock
