/*
 * Turns a sprite's pixel region into the two rectangles drawing needs: one in world units around
 * the pivot, one in texture coordinates.
 */
#include "engine/render/Sprite.h"

#include <cmath>

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, std::string name)
    : texture_(std::move(texture)), name_(std::move(name)) {
    if (texture_) {
        region_ = {0.0f, 0.0f, static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height())};
    }
}

Sprite::Sprite(std::shared_ptr<Texture> texture, RectF region, std::string name)
    : texture_(std::move(texture)), region_(region), name_(std::move(name)) {}

void Sprite::SetPixelsPerUnit(float pixelsPerUnit) {
    if (pixelsPerUnit > 0.0f && std::isfinite(pixelsPerUnit)) {
        pixelsPerUnit_ = pixelsPerUnit;
    }
}

RectF Sprite::LocalBounds() const {
    const Vec2 size = UnitSize();
    // A 64x64 region at 100 pixels per unit with a centred pivot gives {-0.32, -0.32, 0.64, 0.64}.
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

RectF Sprite::UvRect() const {
    // Keeps the divisions below away from a zero size; the caller then gets a default rectangle.
    if (!texture_ || texture_->Width() <= 0 || texture_->Height() <= 0) {
        return {};
    }
    const float tw = static_cast<float>(texture_->Width());
    const float th = static_cast<float>(texture_->Height());
    return {region_.x / tw, region_.y / th, region_.w / tw, region_.h / th};
}

}  // namespace engine
