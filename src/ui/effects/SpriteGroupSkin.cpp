#include "ui/effects/SpriteGroupSkin.h"

#include "engine/render/SpriteRenderer.h"

namespace deadrock {

void SpriteGroupSkin::SetSprite(const engine::Sprite& sprite) {
    SetSprite(sprite, engine::Color::White());
}

void SpriteGroupSkin::SetSprite(const engine::Sprite& sprite, const engine::Color& colour) {
    for (const engine::Handle<engine::SpriteRenderer>& tile : renderers) {
        // A tile destroyed with its own object leaves an empty slot in a hand-filled list.
        engine::SpriteRenderer* renderer = tile.Get();
        if (renderer == nullptr) {
            continue;
        }
        renderer->SetSprite(sprite);
        renderer->SetColor(colour);
    }
}

}  // namespace deadrock
