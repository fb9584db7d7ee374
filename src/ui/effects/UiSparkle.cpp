/*
 * Play stores the area, places the object and builds one looping sequence: wait, grow and fade in,
 * shrink and fade out, move. The moves and turns act on this object, the fades and scales on the
 * child image.
 */
#include "ui/effects/UiSparkle.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Random.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"

namespace deadrock {

void UiSparkle::PlaceAtRandom() {
    engine::Random& random = engine::Random::Current();
    const float x = random.Range(0.0f, area_.x);
    const float y = random.Range(0.0f, area_.y);
    // The origin is the area's upper left corner: from (-100, 50) with an area of 200 by 100, y
    // runs from 50 down to -50.
    GetTransform().SetLocalPosition({origin_.x + x, origin_.y - y, 0.0f});
    GetTransform().SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(random.Range(0, 360))});
}

void UiSparkle::Play(engine::Vec2 origin, engine::Vec2 area) {
    origin_ = origin;
    area_ = area;
    auto& tweens = GetWorld().System<engine::Tweener>();
    // A second Play restarts the cycle instead of running two at once.
    sequence_.Kill();
    PlaceAtRandom();
    auto* star = GetGameObject().GetComponentInChildren<engine::Image>(true);
    if (star == nullptr) {
        return;
    }
    tweens.KillTweensOf(*star);
    tweens.KillTweensOf(star->GetTransform());
    star->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    // Rolled once per Play, so every loop waits equally long.
    interval_ = engine::Random::Current().Range(1.0f, 3.0f);
    sequence_ = tweens.CreateSequence();
    // The move comes last, when the star has shrunk to nothing, so the jump is not seen.
    sequence_.AppendInterval(interval_)
        .Append(tweens.Fade(*star, 1.0f, duration))
        .Join(tweens.Scale(star->GetTransform(), 1.0f, duration))
        .Append(tweens.Fade(*star, 0.0f, duration))
        .Join(tweens.Scale(star->GetTransform(), 0.0f, duration))
        .AppendCallback([this] { PlaceAtRandom(); })
        .SetTarget(GetGameObject());
    sequence_.SetLoops(-1);
}

void UiSparkle::OnDestroy() {
    // The looping sequence's callback uses this component and must not outlive it.
    sequence_.Kill();
}

}  // namespace deadrock
