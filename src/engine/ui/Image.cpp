/*
 * Draws a sprite, or a flat tinted box when none is set. A sprite comes either from a path, loaded
 * by Resolve when first possible, or directly from the caller. Whatever needs the sprite goes
 * through GetSprite, so sizing and measuring can trigger the load as well as drawing. A border set
 * on the image is kept apart from the sprite and applied to each one it receives.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/io/Log.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Image::SetSprite(std::string_view path) {
    // Setting the same path again costs nothing once it has loaded or failed, so a bad path is not
    // retried on every call. A path still waiting for the device gets another try.
    if (path == spritePath_ && (sprite_ || loadFailed_)) {
        return;
    }
    spritePath_ = std::string(path);
    sprite_.reset();
    loadFailed_ = false;
    if (!spritePath_.empty()) {
        Resolve();
    }
}

void Image::SetSprite(const Sprite& sprite) {
    spritePath_.clear();
    loadFailed_ = false;
    sprite_ = sprite;
    if (border_) {
        sprite_->SetBorder(*border_);
    }
}

// `border_` stays, so the next sprite gets it too.
void Image::ClearSprite() {
    spritePath_.clear();
    sprite_.reset();
    loadFailed_ = false;
}

void Image::SetBorder(const SpriteBorder& border) {
    border_ = border;
    if (sprite_) {
        sprite_->SetBorder(border);
    }
}

// Only a real load failure sets `loadFailed_`, which stops further tries until the sprite is set
// or cleared. A missing system or texture store leaves it unset.
bool Image::Resolve() {
    if (sprite_) {
        return true;
    }
    if (spritePath_.empty() || loadFailed_) {
        return false;
    }
    const UiSystem* ui = GetWorld().FindSystem<engine::UiSystem>();
    if (ui == nullptr || ui->Textures() == nullptr) {
        return false;  // no device yet: try again when drawn
    }
    std::optional<Sprite> loaded = ui->LoadSprite(spritePath_);
    if (!loaded) {
        loadFailed_ = true;
        return false;
    }
    sprite_ = std::move(loaded);
    if (border_) {
        sprite_->SetBorder(*border_);
    }
    return true;
}

// The pointer refers into `sprite_`, so it must not be kept across a call that clears or replaces
// the sprite.
const Sprite* Image::GetSprite() {
    return Resolve() ? &*sprite_ : nullptr;
}

void Image::SetNativeSize() {
    const Sprite* sprite = GetSprite();
    RectTransform* rect = GetRectTransform();
    if (sprite == nullptr || rect == nullptr) {
        LogWarning("SetNativeSize on '{}' without a sprite", GetGameObject().Name());
        return;
    }
    rect->SetSize(sprite->PixelSize());
}

Vec2 Image::PreferredSize() {
    const Sprite* sprite = GetSprite();
    return sprite ? sprite->PixelSize() : Vec2{0.0f, 0.0f};
}

// A 200x100 sprite in a 100x100 box centred on its pivot (x and y -50) becomes 100x50 at y = -50 +
// 50 * 0.5 = -25, still centred. Empty sizes return the box unchanged, which avoids dividing by
// zero.
RectF Image::FittedBox(const RectF& box, const Sprite& sprite) const {
    const Vec2 size = sprite.PixelSize();
    if (!preserveAspect || size.x <= 0.0f || size.y <= 0.0f || box.w <= 0.0f || box.h <= 0.0f) {
        return box;
    }
    const float spriteAspect = size.x / size.y;
    const float boxAspect = box.w / box.h;
    RectF fitted = box;
    if (spriteAspect > boxAspect) {
        fitted.h = box.w / spriteAspect;
    } else {
        fitted.w = box.h * spriteAspect;
    }
    // Keep the pivot's point of the box where it was: the pivot is where local (0, 0) lies.
    const float px = box.w > 0.0f ? -box.x / box.w : 0.5f;
    const float py = box.h > 0.0f ? -box.y / box.h : 0.5f;
    fitted.x = box.x + (box.w - fitted.w) * px;
    fitted.y = box.y + (box.h - fitted.h) * py;
    return fitted;
}

void Image::Populate(UiDrawContext& context, const UiNode& node) {
    const Color tint = DrawColor(node);
    if (tint.a <= 0.0f) {
        return;
    }
    if (!HasSprite()) {
        context.list.AddRect(context.key, node.box, node.toScreen, tint);
        return;
    }
    // A sprite that is set but not available draws nothing, so no flat box shows in its place.
    const Sprite* sprite = GetSprite();
    if (sprite == nullptr) {
        return;
    }
    switch (type) {
        case Type::Simple:
            context.list.AddFilled(context.key, *sprite, FittedBox(node.box, *sprite), FillMethod::Horizontal,
                                   FillOrigin::Left, 1.0f, true, node.toScreen, tint);
            break;
        case Type::Sliced: {
            // Zero, negative or non-finite multipliers count as 1, since the reciprocal is passed
            // on: 2 becomes 0.5. This case uses the whole node box, so `preserveAspect` has no
            // effect on it.
            const float multiplier = std::isfinite(pixelsPerUnitMultiplier) && pixelsPerUnitMultiplier > 0.0f
                                         ? pixelsPerUnitMultiplier
                                         : 1.0f;
            context.list.AddSliced(context.key, *sprite, node.box, 1.0f / multiplier, node.toScreen, tint,
                                   fillCenter);
            break;
        }
        case Type::Filled:
            context.list.AddFilled(context.key, *sprite, FittedBox(node.box, *sprite), fillMethod, fillOrigin,
                                   fillAmount, fillClockwise, node.toScreen, tint);
            break;
    }
}

}  // namespace engine
