/*
 * Holds a sprite, given directly or named by a resource path, and submits it to the draw list with
 * its transform, flips and colour. A path stays pending until a texture cache is at hand:
 * ResolveNow tries through the render device, and Prepare tries again with the cache it receives.
 * Submit does no loading and drops a sprite that is not drawable, so the path must be resolved
 * first.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderDevice.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

float NonNegative(float v) {
    return std::isfinite(v) && v > 0.0f ? v : 0.0f;
}

}  // namespace

void SpriteRenderer::SetSprite(Sprite sprite) {
    sprite_ = std::move(sprite);
    // Otherwise a path still pending would replace this sprite at the next resolve.
    pendingPath_.clear();
}

void SpriteRenderer::SetSprite(std::string_view resourcePath) {
    sprite_ = Sprite{};
    pendingPath_.assign(resourcePath);
    ResolveNow();
}

void SpriteRenderer::Awake() {
    ResolveNow();
}

void SpriteRenderer::ResolveNow() {
    // Loaded at once when the world draws, so that sizes and bounds are known straight away.
    if (RenderDevice* device = GetWorld().System<RenderSystem>().Device()) {
        ResolvePath(device->Textures());
    }
}

void SpriteRenderer::ResolvePath(TextureCache& textures) {
    if (pendingPath_.empty()) {
        return;
    }
    sprite_ = Sprite(textures.Get(pendingPath_), pendingPath_);
    // Clearing the path makes further calls return early, so a sprite is built once per path set.
    pendingPath_.clear();
}

void SpriteRenderer::SetDrawMode(SpriteDrawMode mode) {
    // Only the first switch to sliced without an explicit size copies the sprite's own size; a
    // size set earlier is kept.
    if (mode == SpriteDrawMode::Sliced && !sizeSet_) {
        size_ = sprite_.UnitSize();
        sizeSet_ = true;
    }
    drawMode_ = mode;
}

Vec2 SpriteRenderer::Size() const {
    return drawMode_ == SpriteDrawMode::Sliced ? size_ : sprite_.UnitSize();
}

void SpriteRenderer::SetSize(Vec2 size) {
    size_ = {NonNegative(size.x), NonNegative(size.y)};
    sizeSet_ = true;
}

RectF SpriteRenderer::UnflippedRect() const {
    if (drawMode_ == SpriteDrawMode::Simple) {
        return sprite_.LocalBounds();
    }
    const Vec2 pivot = sprite_.Pivot();
    return {-pivot.x * size_.x, -pivot.y * size_.y, size_.x, size_.y};
}

bool SpriteRenderer::LocalBounds(RectF& out) const {
    if (!sprite_.IsDrawable()) {
        return false;
    }
    RectF rect = UnflippedRect();
    // Flips mirror around the pivot, the local origin.
    if (flipX_) {
        // A rectangle from -0.2 to 0.8 becomes -0.8 to 0.2; the width stays positive.
        rect.x = -rect.Right();
    }
    if (flipY_) {
        rect.y = -rect.Bottom();
    }
    out = rect;
    return true;
}

void SpriteRenderer::Prepare(TextureCache& textures) {
    ResolvePath(textures);
}

void SpriteRenderer::Submit(const RenderSystem::DrawContext& context) {
    // The negated comparison also drops a NaN alpha.
    if (!sprite_.IsDrawable() || !(color_.a > 0.0f)) {
        return;
    }
    Affine2D toScreen = context.worldToScreen * GetTransform().WorldMatrix2D();
    if (flipX_ || flipY_) {
        // Multiplied on the right, the flip acts on local points before the object's own
        // transform, so it mirrors around the pivot.
        toScreen = toScreen * Affine2D::Scale({flipX_ ? -1.0f : 1.0f, flipY_ ? -1.0f : 1.0f});
    }
    if (drawMode_ == SpriteDrawMode::Simple) {
        context.list.AddSprite(context.key, sprite_, toScreen, color_);
    } else {
        // The unflipped rectangle is passed because toScreen already holds the flip; LocalBounds
        // would apply it twice.
        context.list.AddSliced(context.key, sprite_, UnflippedRect(), 1.0f / sprite_.PixelsPerUnit(),
                               toScreen, color_);
    }
}

}  // namespace engine
