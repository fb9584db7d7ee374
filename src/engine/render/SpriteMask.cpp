/*
 * Registers a mask with the render system while it is enabled and works out the local rectangle it
 * clips to.
 */
#include "engine/render/SpriteMask.h"

#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

namespace engine {

SpriteMask::~SpriteMask() {
    // OnDisable clears the flag, so a mask that was disabled first is not unregistered a second
    // time here.
    if (registered_) {
        if (RenderSystem* system = GetWorld().FindSystem<RenderSystem>()) {
            system->UnregisterMask(*this);
        }
    }
}

void SpriteMask::ClearShape() {
    rect_.reset();
    sprite_.reset();
}

bool SpriteMask::LocalShape(RectF& out) const {
    if (rect_) {
        out = *rect_;
        return true;
    }
    if (sprite_ && sprite_->IsDrawable()) {
        out = sprite_->LocalBounds();
        return true;
    }
    // The first drawable that reports bounds wins; one that has none, such as a renderer without a
    // drawable sprite, is passed over.
    for (const auto* drawable : GetGameObject().GetComponents<RenderSystem::Drawable>()) {
        if (drawable->LocalBounds(out)) {
            return true;
        }
    }
    return false;
}

void SpriteMask::OnEnable() {
    GetWorld().System<RenderSystem>().RegisterMask(*this);
    registered_ = true;
}

void SpriteMask::OnDisable() {
    if (RenderSystem* system = GetWorld().FindSystem<RenderSystem>()) {
        system->UnregisterMask(*this);
    }
    registered_ = false;
}

}  // namespace engine
