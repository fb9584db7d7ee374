/*
 * After the base class's Start, finds the image and runs Pulse, an endless coroutine that restarts
 * the glow from zero scale and full white on each pass.
 */
#include "ui/effects/RandomPulseImage.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Random.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"

namespace deadrock {

void RandomPulseImage::Start() {
    WorldMapBehaviour::Start();
    image = GetGameObject().GetComponentInChildren<engine::Image>(true);
    if (!image) {
        return;
    }
    StartRoutine(Pulse());
}

engine::Routine RandomPulseImage::Pulse() {
    for (;;) {
        engine::Image* glow = image.Get();
        if (glow == nullptr) {
            co_return;  // the image went away on its own
        }
        engine::Random& random = engine::Random::Current();
        duration = 3.0f + random.Range(0.0f, 4.0f);
        auto& tweens = GetWorld().System<engine::Tweener>();
        // Fade is keyed to the image and Scale to its transform, so both targets need clearing.
        tweens.KillTweensOf(*glow);
        tweens.KillTweensOf(glow->GetTransform());
        glow->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
        glow->color = engine::Color::White();
        tweens.Scale(glow->GetTransform(), 1.0f, duration);
        tweens.Fade(*glow, 0.0f, duration + 2.0f);
        // The fade outlasts the growth by 2 s: with a duration of 4 the glow is gone at 6 s and
        // restarts between 6 and 7 s.
        co_await engine::WaitSeconds(duration + random.Range(2.0f, 3.0f));
    }
}

}  // namespace deadrock
