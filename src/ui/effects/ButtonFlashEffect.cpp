#include "ui/effects/ButtonFlashEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace deadrock {

void ButtonFlashEffect::Awake() {
    // Made from the template straight under a button's image: shine on it without being asked.
    if (attached_) {
        return;
    }
    engine::GameObject* parent = GetGameObject().Parent();
    if (parent == nullptr) {
        return;
    }
    if (auto* image = parent->GetComponent<engine::Image>()) {
        Attach(*image);
    }
}

void ButtonFlashEffect::Attach(engine::Image& target) {
    engine::GameObject& self = GetGameObject();
    if (self.Parent() != &target.GetGameObject()) {
        self.SetParent(&target.GetGameObject(), false);
    }
    attached_ = true;
    engine::Vec2 size{0.0f, 0.0f};
    if (auto* targetRect = target.GetComponent<engine::RectTransform>()) {
        size = targetRect->Size();
    }
    if (auto* ownRect = GetComponent<engine::RectTransform>()) {
        ownRect->SetSize(size);
    }
    if (engine::Image* mask = maskImage.Get()) {
        if (auto* maskRect = mask->GetComponent<engine::RectTransform>()) {
            maskRect->SetSize(size);
        }
        // By path when it has one: that also works before the sprite is first loaded.
        if (!target.SpritePath().empty()) {
            mask->SetSprite(target.SpritePath());
        } else if (const engine::Sprite* sprite = target.GetSprite()) {
            mask->SetSprite(*sprite);
        } else {
            mask->ClearSprite();
        }
    }
    engine::Image* band = shineImage.Get();
    if (band == nullptr) {
        return;
    }
    if (auto* shineRect = band->GetComponent<engine::RectTransform>()) {
        shineRect->SetSize({kShineWidth, 3.0f * size.y});
    }
    sweepStart_ = 4.0f / 3.0f * size.x;
    sweepEnd_ = -2.0f * size.x;
    GetWorld().System<engine::Tweener>().KillTweensOf(band->GetTransform());
    Sweep(0.0f);
}

void ButtonFlashEffect::Sweep(float delay) {
    engine::Image* band = shineImage.Get();
    if (band == nullptr) {
        return;
    }
    engine::Transform& shine = band->GetTransform();
    shine.SetLocalPosition({sweepStart_, 0.0f, 0.0f});
    // The shine lives below this object, so the tween (and its callback) ends with the effect.
    GetWorld()
        .System<engine::Tweener>()
        .LocalMoveX(shine, sweepEnd_, kSweepSeconds)
        .SetDelay(delay)
        .OnComplete([this] { Sweep(kPauseSeconds); });
}

void ButtonFlashEffect::OnDestroy() {
    // The sweep's callback calls back into this component: it must not outlive it.
    if (engine::Image* band = shineImage.Get()) {
        GetWorld().System<engine::Tweener>().KillTweensOf(band->GetTransform());
    }
}

void ButtonFlashEffect::Remove() {
    GetGameObject().Destroy();
}

}  // namespace deadrock
