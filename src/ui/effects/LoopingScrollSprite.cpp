#include "ui/effects/LoopingScrollSprite.h"

#include "core/data/ScreenMetrics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

namespace deadrock {

void LoopingScrollSprite::Start() {
    if (auto* renderer = GetComponent<engine::SpriteRenderer>()) {
        spriteWidth = renderer->GetSprite().PixelSize().x / ScreenMetrics::PixelsPerUnit;
    }
    engine::Vector3 position = GetTransform().LocalPosition();
    const int k = engine::Random::Current().Range(0, 2);
    position.x = -spriteWidth / 2.0f + spriteWidth * static_cast<float>(k);
    GetTransform().SetLocalPosition(position);
}

void LoopingScrollSprite::Update() {
    engine::Vector3 position = GetTransform().LocalPosition();
    // Scaled by the frame time so the strip moves as fast at any frame rate as at 60 frames a second.
    position.x -= kStepUnits * GetTime().DeltaTime() * 60.0f;
    if (position.x < -spriteWidth / 2.0f - ScreenMetrics::WorldWidth / 2.0f) {
        position.x += spriteWidth * engine::Random::Current().Range(3.0f, 4.0f);
    }
    GetTransform().SetLocalPosition(position);
}

}  // namespace deadrock
