#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/tween/ColorTarget.h"

namespace engine {

// How a sprite renderer fills its area: the sprite at its own size, or 9-sliced to a settable size.
enum class SpriteDrawMode { Simple, Sliced };

// A sprite in the world, placed by its object's transform (world units, y up), tinted, optionally
// mirrored around its pivot, sorted by layer and order. Colour and fade tweens drive its tint.
class SpriteRenderer : public RenderSystem::Drawable, public ColorTarget {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite sprite) : sprite_(std::move(sprite)) {}
    // The sprite of a whole image by resource path ("Images/UI/Icons/bolt"), loaded through the render
    // system's texture cache (at once when the world has one, otherwise when it is first drawn).
    explicit SpriteRenderer(std::string_view resourcePath) : pendingPath_(resourcePath) {}

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite);
    void SetSprite(std::string_view resourcePath);
    // No sprite: draws nothing.
    void ClearSprite() { SetSprite(Sprite{}); }
    bool HasSprite() const { return sprite_.IsDrawable(); }

    Color GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    TweenColor GetTweenColor() const override { return color_; }
    void SetTweenColor(const TweenColor& color) override { color_ = color; }

    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    SpriteDrawMode DrawMode() const { return drawMode_; }
    // Switching to sliced with no size set yet starts from the sprite's own size.
    void SetDrawMode(SpriteDrawMode mode);
    // The drawn size in local units: the sprite's own size when simple, the set size when sliced.
    Vec2 Size() const;
    // Used by the sliced mode (kept, but not used, while simple). Negative parts are taken as 0.
    void SetSize(Vec2 size);

    bool LocalBounds(RectF& out) const override;

protected:
    void Awake() override;
    void Prepare(TextureCache& textures) override;
    void Submit(const RenderSystem::DrawContext& context) override;

private:
    void ResolveNow();
    void ResolvePath(TextureCache& textures);
    // The drawn rectangle around the pivot before flipping.
    RectF UnflippedRect() const;

    Sprite sprite_;
    std::string pendingPath_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vec2 size_{0.0f, 0.0f};
    bool sizeSet_ = false;
};

}  // namespace engine
