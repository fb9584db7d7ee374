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
    if (image == nullptr) {
        return;
    }
    StartRoutine(Pulse());
}

engine::Routine RandomPulseImage::Pulse() {
    for (;;) {
        engine::Random& random = engine::Random::Current();
        duration = 3.0f + random.Range(0.0f, 4.0f);
        auto& tweens = GetWorld().System<engine::Tweener>();
        tweens.KillTweensOf(*image);
        tweens.KillTweensOf(image->GetTransform());
        image->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
        image->color = engine::Color::White();
        tweens.Scale(image->GetTransform(), 1.0f, duration);
        tweens.Fade(*image, 0.0f, duration + 2.0f);
        co_await engine::WaitSeconds(duration + random.Range(2.0f, 3.0f));
    }
}

}  // namespace deadrock
