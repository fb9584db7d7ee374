/*
 * Builds the object trees of the three effects and registers each builder under its template path.
 * A builder only sets up children, looks and the handles between them; sizes that depend on a
 * target stay zero until the effect's Attach fills them in. The sweeps and the twinkle are run by
 * the effect components, not from here.
 */
#include "ui/effects/EffectTemplates.h"

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "ui/effects/ButtonFlashEffect.h"
#include "ui/effects/SpriteFlashEffect.h"
#include "ui/effects/UiSparkle.h"

namespace deadrock {

namespace {

constexpr float kSparkleSize = 64.0f;
// Above the sprite it crosses, inside the target's sorting group.
constexpr int kSpriteShineOrder = 50;

// The image takes no raycasts, so a decoration lying over a button does not catch the taps meant
// for it.
engine::Image& AddImage(engine::GameObject& parent, const char* name, engine::Vec2 size) {
    engine::GameObject& object = parent.CreateChild(name);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.sizeDelta = size;
    auto& image = object.AddComponent<engine::Image>();
    image.raycastTarget = false;
    return image;
}

// The root clips to the button's box; the band comes first so that whoever looks for the effect's image
// finds the shine, and the mask shape (the button's sprite) is kept invisible behind it.
void BuildButtonFlash(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().sizeDelta = {0.0f, 0.0f};
    root.AddComponent<engine::RectMask>();
    // Only the width is final here: Attach sets the height to three times the target's, and gives
    // the mask the target's full size.
    engine::Image& shine = AddImage(root, "Shine", {ButtonFlashEffect::kShineWidth, 0.0f});
    shine.SetSprite(EffectTemplates::kShineSprite);
    shine.color = engine::Color::White().WithAlpha(0.8f);
    engine::Image& mask = AddImage(root, "Mask", {0.0f, 0.0f});
    mask.color = engine::Color::White().WithAlpha(0.0f);
    auto& effect = root.AddComponent<ButtonFlashEffect>();
    effect.maskImage = &mask;
    effect.shineImage = &shine;
}

// Unlike the button shine this root gets no clip of its own: SpriteFlashEffect::Attach puts a
// sprite mask on the target instead.
void BuildSpriteFlash(engine::GameObject& root) {
    engine::GameObject& band = root.CreateChild("Shine");
    auto& shine = band.AddComponent<engine::SpriteRenderer>(EffectTemplates::kShineSprite);
    shine.SetSortingOrder(kSpriteShineOrder);
    shine.SetColor(engine::Color::White().WithAlpha(0.8f));
    root.AddComponent<SpriteFlashEffect>().shine = &shine;
}

void BuildSparkle(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().sizeDelta = {kSparkleSize, kSparkleSize};
    engine::Image& star = AddImage(root, "Star", {kSparkleSize, kSparkleSize});
    star.SetSprite(EffectTemplates::kSparkleSprite);
    // UiSparkle::Play resets the star's scale but not its alpha, so the first fade-in relies on
    // this transparent start.
    star.color = engine::Color::White().WithAlpha(0.0f);
    star.GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    root.AddComponent<UiSparkle>();
}

}  // namespace

void EffectTemplates::RegisterAll(engine::World& world) {
    world.RegisterTemplate(std::string(kButtonFlash), BuildButtonFlash);
    world.RegisterTemplate(std::string(kSpriteFlash), BuildSpriteFlash);
    world.RegisterTemplate(std::string(kSparkle), BuildSparkle);
}

}  // namespace deadrock
