#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/FillMethod.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A picture on a canvas. Simple stretches the sprite over the box (or fits it, keeping its shape, with
// preserveAspect); Sliced keeps the sprite's 9-slice borders at their size; Filled shows the part
// fillAmount covers (bars and cooldown clocks). Without any sprite it draws its box in `color`; a sprite
// path that names no image draws nothing.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool fillCenter = true;  // sliced: draw the middle
    bool preserveAspect = false;
    // Sliced: texture pixels per canvas unit of the borders (2 draws them at half size).
    float pixelsPerUnitMultiplier = 1.0f;

    // By extension-less resource path ("Images/UI/Common/window"); loaded now when the UI has a device,
    // else when first drawn. An empty path clears the sprite.
    void SetSprite(std::string_view path);
    void SetSprite(const Sprite& sprite);
    void ClearSprite();
    // The sprite to draw, loading it on first use; null when there is none (or it is missing).
    const Sprite* GetSprite();
    const std::string& SpritePath() const { return spritePath_; }
    bool HasSprite() const { return sprite_.has_value() || !spritePath_.empty(); }
    // Replaces the 9-slice border of the image's sprite (texture pixels: left, bottom, right, top), kept
    // for sprites set later too.
    void SetBorder(const SpriteBorder& border);

    // Sizes the box to the sprite's pixel size. Nothing (logged) without a sprite.
    void SetNativeSize();

    void Populate(UiDrawContext& context, const UiNode& node) override;
    Vec2 PreferredSize() override;

private:
    bool Resolve();
    RectF FittedBox(const RectF& box, const Sprite& sprite) const;

    std::string spritePath_;
    std::optional<Sprite> sprite_;
    std::optional<SpriteBorder> border_;
    bool loadFailed_ = false;
};

}  // namespace engine
