#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class SpriteRenderer;
}

namespace deadrock {

// A group of scene sprites skinned together (the tiles of one background tier).
class SpriteGroupSkin : public engine::Component {
public:
    std::vector<engine::Handle<engine::SpriteRenderer>> renderers;

    // Every renderer, in order, gets the sprite and the colour (white when none is given).
    void SetSprite(const engine::Sprite& sprite);
    void SetSprite(const engine::Sprite& sprite, const engine::Color& colour);
};

}  // namespace deadrock
