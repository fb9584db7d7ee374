/*
 * Attach moves the effect under a sprite, makes sure the sprite has a mask, works out the sweep's
 * ends and starts Sweep. From then on each finished sweep starts the next through its callback,
 * after a pause. That callback holds a bare pointer to this component, so OnDestroy has to end the
 * tween.
 */
#include "ui/effects/SpriteFlashEffect.h"

#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweener.h"

namespace deadrock {

void SpriteFlashEffect::Start() {
    // Sits on the target's pivot, squeezed to a narrow band.
    GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    GetTransform().SetLocalScale({0.4f, 1.0f, 0.0f});
}

void SpriteFlashEffect::Attach(engine::SpriteRenderer& target) {
    engine::GameObject& targetObject = target.GetGameObject();
    if (GetGameObject().Parent() != &targetObject) {
        GetGameObject().SetParent(&targetObject, true);
    }
    // A mask already on the target is kept with its sprite and rect, and no sorting group is added
    // then. OnDestroy takes neither away, so a later Attach reuses them.
    if (targetObject.GetComponent<engine::SpriteMask>() == nullptr) {
        auto& mask = targetObject.AddComponent<engine::SpriteMask>();
        mask.SetSprite(target.GetSprite());
        // Clipped to the sprite as drawn (a sliced sprite is drawn at its own size, not the picture's).
        engine::RectF drawn;
        if (target.LocalBounds(drawn)) {
            mask.SetLocalRect(drawn);
        }
        if (targetObject.GetComponent<engine::SortingGroup>() == nullptr) {
            targetObject.AddComponent<engine::SortingGroup>();
        }
    }
    const float width = target.Bounds().w;
    // A target 3 units wide gives a sweep from 4 to -3 in the band's local x.
    sweepStart_ = 4.0f / 3.0f * width;
    sweepEnd_ = -width;
    if (!shine) {
        return;
    }
    // A second Attach would otherwise leave the old sweep running, and its callback would start a
    // second chain.
    GetWorld().System<engine::Tweener>().KillTweensOf(shine->GetTransform());
    Sweep(0.0f);
}

void SpriteFlashEffect::Sweep(float delay) {
    engine::SpriteRenderer* renderer = shine.Get();
    if (renderer == nullptr) {
        return;
    }
    engine::Transform& band = renderer->GetTransform();
    band.SetLocalPosition({sweepStart_, 0.0f, 0.0f});
    GetWorld()
        .System<engine::Tweener>()
        .LocalMoveX(band, sweepEnd_, kSweepSeconds)
        .SetDelay(delay)
        .OnComplete([this] { Sweep(kPauseSeconds); });
}

void SpriteFlashEffect::OnDestroy() {
    if (engine::SpriteRenderer* renderer = shine.Get()) {
        GetWorld().System<engine::Tweener>().KillTweensOf(renderer->GetTransform());
    }
}

void SpriteFlashEffect::Remove() {
    GetGameObject().Destroy();
}

}  // namespace deadrock
