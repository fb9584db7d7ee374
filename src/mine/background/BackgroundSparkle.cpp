/*
 * Builds a sparkle's template and runs its endless animation. Play stores the rectangle, places
 * the object and starts one looping sequence: wait, grow, shrink, move. Place moves and turns the
 * root, while scale and fade act on the child star, so the two never touch the same transform.
 */
#include "mine/background/BackgroundSparkle.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "ui/style/SortingLayers.h"

namespace deadrock {

void BackgroundSparkle::BuildTemplate(engine::GameObject& root) {
    auto& sparkle = root.AddComponent<BackgroundSparkle>();
    engine::GameObject& star = root.CreateChild("Star");
    auto& renderer = star.AddComponent<engine::SpriteRenderer>(kSprite);
    renderer.SetSortingLayerName(kLayerBackground);
    renderer.SetSortingOrder(70);
    // Starts fully transparent, so nothing shows before the first fade.
    renderer.SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    sparkle.sprite = engine::Handle<engine::SpriteRenderer>(&renderer);
}

void BackgroundSparkle::Place() {
    engine::Random& random = engine::Random::Current();
    const float r1 = random.Range(0.0f, extent_.x);
    const float r2 = random.Range(0.0f, extent_.y);
    engine::Transform& transform = GetTransform();
    engine::Vector3 position = transform.LocalPosition();
    // The second offset is subtracted because the rectangle extends down: origin (2, 5) with
    // offsets 1 and 3 gives (3, 2). The depth is kept.
    transform.SetLocalPosition({origin_.x + r1, origin_.y - r2, position.z});
    transform.SetLocalRotationZ(static_cast<float>(random.Range(0, 360)));
}

void BackgroundSparkle::Play(engine::Vec2 origin, engine::Vec2 extent) {
    origin_ = origin;
    extent_ = extent;
    Place();
    engine::SpriteRenderer* star = sprite.Get();
    if (star == nullptr) {
        return;
    }
    engine::Transform& starTransform = star->GetTransform();
    starTransform.SetLocalScale({0.0f, 0.0f, 1.0f});
    // Drawn once and reused by the loop, so a star keeps its own rhythm. A wait of 2 with fades of
    // 1.5 makes a cycle of 5 seconds.
    const float wait = engine::Random::Current().Range(1.0f, 3.0f);
    engine::Tweener& tweens = GetWorld().System<engine::Tweener>();
    // The callbacks run later, perhaps after the objects are gone, so they hold handles and check
    // them instead of keeping pointers.
    engine::Handle<engine::SpriteRenderer> starHandle = sprite;
    engine::Handle<BackgroundSparkle> self(this);
    const float fade = fadeDuration;
    engine::Sequence sequence = tweens.CreateSequence();
    sequence.AppendInterval(wait);
    // The fade is started from a callback and not appended, so it runs alongside the scale step
    // that follows.
    sequence.AppendCallback([starHandle, fade] {
        if (engine::SpriteRenderer* renderer = starHandle.Get()) {
            renderer->GetWorld().System<engine::Tweener>().Fade(*renderer, 1.0f, fade);
        }
    });
    sequence.Append(tweens.Scale(starTransform, 1.0f, fade));
    sequence.AppendCallback([starHandle, fade] {
        if (engine::SpriteRenderer* renderer = starHandle.Get()) {
            renderer->GetWorld().System<engine::Tweener>().Fade(*renderer, 0.0f, fade);
        }
    });
    sequence.Append(tweens.Scale(starTransform, 0.0f, fade));
    // The star is at scale zero here, so the jump to a new place isn't seen.
    sequence.AppendCallback([self] {
        if (BackgroundSparkle* sparkle = self.Get()) {
            sparkle->Place();
        }
    });
    sequence.SetLoops(-1);
}

}  // namespace deadrock
