#pragma once

#include <memory>
#include <string>

#include "engine/math/RectF.h"
#include "engine/math/Vec2.h"
#include "engine/render/Texture.h"

namespace engine {

// The part of a sprite that 9-slice drawing keeps unscaled, in texture pixels from each edge.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    constexpr bool IsZero() const { return left <= 0.0f && bottom <= 0.0f && right <= 0.0f && top <= 0.0f; }
    constexpr bool operator==(const SpriteBorder&) const = default;
};

// A drawable picture: a region of a texture (an atlas entry or the whole image), where its origin lies
// (pivot, 0..1 from the bottom-left) and how many of its pixels make one world unit.
class Sprite {
public:
    Sprite() = default;
    // The whole texture, pivot in the centre, 100 pixels per unit.
    explicit Sprite(std::shared_ptr<Texture> texture, std::string name = {});
    Sprite(std::shared_ptr<Texture> texture, RectF region, std::string name = {});

    // No texture or a null texture: drawing it does nothing.
    bool IsDrawable() const { return texture_ && texture_->IsValid() && !region_.IsEmpty(); }

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    const std::string& Name() const { return name_; }
    // In texture pixels, origin top-left.
    const RectF& Region() const { return region_; }
    Vec2 PixelSize() const { return {region_.w, region_.h}; }
    // Size in world units (pixels / pixelsPerUnit).
    Vec2 UnitSize() const { return {region_.w / pixelsPerUnit_, region_.h / pixelsPerUnit_}; }

    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot) { pivot_ = pivot; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    // Non-positive or non-finite values are refused (the old value stays): they would divide by zero.
    void SetPixelsPerUnit(float pixelsPerUnit);
    const SpriteBorder& Border() const { return border_; }
    void SetBorder(SpriteBorder border) { border_ = border; }

    // The sprite's rectangle in its own units around the pivot, y up: what a renderer scales and places.
    RectF LocalBounds() const;
    // Texture coordinates (0..1) of the region: u0, v0 at the top-left texel.
    RectF UvRect() const;

private:
    std::shared_ptr<Texture> texture_;
    RectF region_;
    Vec2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
    SpriteBorder border_;
    std::string name_;
};

}  // namespace engine
