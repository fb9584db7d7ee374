#include "ui/effects/RandomGlowBlink.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Random.h"
#include "engine/tween/Tweener.h"

namespace deadrock {

void RandomGlowBlink::Start() {
    if (!glow) {
        glow = GetComponent<engine::SpriteRenderer>();
    }
    if (!glow) {
        return;
    }
    glow->SetColor(engine::Color::White().WithAlpha(0.0f));
    StartRoutine(Blink());
}

engine::Routine RandomGlowBlink::Blink() {
    for (;;) {
        co_await engine::WaitSeconds(engine::Random::Current().Range(4, 7));
        engine::SpriteRenderer* target = glow.Get();
        if (target == nullptr) {
            co_return;  // the glow went away with its own object
        }
        auto& tweens = GetWorld().System<engine::Tweener>();
        tweens.KillTweensOf(*target);
        tweens.ColorTo(*target, engine::Color::White(), kFadeSeconds).OnComplete([target] {
            // The tween runs only while the glow lives, so neither does this.
            target->GetWorld().System<engine::Tweener>().ColorTo(
                *target, engine::Color::White().WithAlpha(0.0f), kFadeSeconds);
        });
    }
}

}  // namespace deadrock
