// The shine sweeps over buttons and scene sprites: sizes, the path of the band, its timing at several
// frame rates, the clip, and the shine a flash-highlight button asks for.
#include <memory>

#include <gtest/gtest.h>

#include "engine/io/Resources.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/RectMask.h"
#include "ui/effects/ButtonFlashEffect.h"
#include "ui/effects/EffectTestSupport.h"
#include "ui/effects/SpriteFlashEffect.h"
#include "ui/widgets/FlashHighlightButton.h"
#include "ui/widgets/GameButton.h"

namespace deadrock::effecttest {
namespace {

// Steps a world in fixed frames and compares the shine band's local x with positions worked out
// from the target's width. The button tests instantiate the flash template under a panel, which
// also attaches it, while the sprite tests call Attach themselves and use an offscreen device for
// textures. In both, the band sweeps from right to left in one second, jumps back to its start and
// waits there before the next sweep. Seconds, Frames and RunTo move the time on, and a test reads
// the band between those calls.
class EffectSweepTest : public EffectFixture {
protected:
    ButtonFlashEffect& FlashOn(engine::Image& target) {
        engine::GameObject* object =
            world->InstantiateTemplate(EffectTemplates::kButtonFlash, &target.GetGameObject()).Get();
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<ButtonFlashEffect>();
    }
    float ShineX(const ButtonFlashEffect& effect) const {
        return effect.shineImage->GetTransform().LocalPosition().x;
    }
};

// Seconds after the shine appeared, and where the band is then: the first sweep at once, then a pause
// of 2 s at the start before each further sweep.
struct SweepPoint {
    double seconds;
    float fractionOfTheWay;  // 0 at the start (4/3 of the width right), 1 at the end
};
// One cycle lasts 3 s: 1 s of sweep, then 2 s of waiting. So 3.5 s is half way through the second
// sweep, 4.5 s falls in the second wait and 6.25 s is a quarter into the third sweep. Keep the
// times ascending, since RunTo steps the difference from the point before.
constexpr SweepPoint kSweep[] = {{0.25, 0.25}, {0.5, 0.5}, {0.75, 0.75}, {1.5, 0.0}, {2.9, 0.0},
                                 {3.5, 0.5},   {4.5, 0.0}, {6.25, 0.25}, {6.5, 0.5}};

TEST_F(EffectSweepTest, ButtonShineTakesTheButtonsSizeAndSweepsOnTimeAtAnyFrameRate) {
    for (const double step : {1.0 / 30.0, 1.0 / 60.0, 1.0 / 120.0}) {
        SCOPED_TRACE(testing::Message() << "frame " << step << " s");
        engine::Image& button = Panel("Button", {0, 0}, {200, 80});
        button.SetSprite("Images/UI/Common/button_green");
        ButtonFlashEffect& effect = FlashOn(button);
        ASSERT_TRUE(effect.IsAttached());
        EXPECT_EQ(effect.GetGameObject().Parent(), &button.GetGameObject());
        // The band is three times as tall as the button: 3 x 80 = 240.
        EXPECT_EQ(effect.shineImage->GetComponent<engine::RectTransform>()->sizeDelta,
                  (engine::Vec2{90, 240}));
        EXPECT_EQ(effect.maskImage->GetComponent<engine::RectTransform>()->sizeDelta,
                  (engine::Vec2{200, 80}));
        EXPECT_EQ(effect.maskImage->SpritePath(), button.SpritePath()) << "the mask has the button's shape";
        // The path follows from the width of 200: it starts at 4/3 x 200 = 266.67 and ends at -2 x
        // 200 = -400.
        EXPECT_NEAR(effect.SweepStart(), 266.67f, 0.01f);
        EXPECT_FLOAT_EQ(effect.SweepEnd(), -400.0f);
        EXPECT_NEAR(ShineX(effect), 266.67f, 0.01f);

        // The frame count of the previous pass must go: 6.5 s at 1/30 leaves 195, and the first
        // point at 1/60 would then ask for 15 - 195 frames. No frame has run since the flash was
        // made, so zero is the moment the shine appeared.
        ResetClock();
        for (const SweepPoint& point : kSweep) {
            RunTo(point.seconds, step);
            // At a quarter of the way this is 266.67 - 0.25 x 666.67 = 100.
            const float expected =
                effect.SweepStart() + point.fractionOfTheWay * (-400.0f - effect.SweepStart());
            // One frame of motion (667 px a second) either way.
            EXPECT_NEAR(ShineX(effect), expected, 667.0f * step + 0.5f) << "at " << point.seconds << " s";
        }
        button.GetGameObject().Destroy();
        // Destroy just marks the object; this frame clears it away before the next pass adds its
        // own button.
        Frames(1);
    }
}

TEST_F(EffectSweepTest, AttachingAgainRestartsOneSweepAndRemoveDestroysTheEffect) {
    engine::Image& small = Panel("Small", {0, 0}, {60, 30});
    engine::Image& large = Panel("Large", {0, 300}, {300, 120});
    ButtonFlashEffect& effect = FlashOn(small);
    // Stops the first sweep half way, so that it is still under way when the effect moves to the
    // other button.
    Seconds(0.5);
    effect.Attach(large);
    EXPECT_EQ(effect.GetGameObject().Parent(), &large.GetGameObject());
    EXPECT_FLOAT_EQ(effect.SweepEnd(), -600.0f);
    EXPECT_TRUE(world->System<engine::Tweener>().IsTweening(effect.shineImage->GetTransform()));
    Seconds(0.5);
    // Only the new sweep moves the band: half way from 400 to -600.
    EXPECT_NEAR(ShineX(effect), -100.0f, 20.0f);
    // Fetched before Remove and still readable after it, because the object stays alive until the
    // next frame.
    engine::GameObject& object = effect.GetGameObject();
    effect.Remove();
    EXPECT_TRUE(object.IsDestroyPending());
    Frames(1);
    EXPECT_EQ(large.GetGameObject().ChildCount(), 0u);
}

TEST_F(EffectSweepTest, FlashHighlightButtonGetsAMovingShineFromTheTemplate) {
    engine::GameObject& holder = Element("Holder", {0, 0}, {400, 200}).GetGameObject();
    engine::Image& image = Panel("Button", {0, 0}, {200, 80}, &holder);
    image.GetGameObject().AddComponent<GameButton>();
    holder.AddComponent<FlashHighlightButton>();
    // The highlight sits on the holder and the button on its child; after this frame the flash
    // object is found under the button's own image.
    Frames(1);

    engine::GameObject* flash = image.GetGameObject().FindChild(FlashHighlightButton::kFlashObjectName);
    ASSERT_NE(flash, nullptr);
    auto* effect = flash->GetComponent<ButtonFlashEffect>();
    ASSERT_NE(effect, nullptr);
    ASSERT_TRUE(effect->IsAttached());
    // The highlight's look is put on the band, not on the mask.
    EXPECT_FLOAT_EQ(effect->shineImage->GetComponent<engine::RectTransform>()->sizeDelta.x, 300.0f);
    EXPECT_FLOAT_EQ(effect->shineImage->color.a, 0.8f);
    // The mask image is fully transparent here, so the clip checked on the next line comes from
    // the RectMask on the flash object.
    EXPECT_FLOAT_EQ(effect->maskImage->color.a, 0.0f);
    EXPECT_NE(flash->GetComponent<engine::RectMask>(), nullptr);

    const float before = effect->shineImage->GetTransform().LocalPosition().x;
    Seconds(0.5);
    const float after = effect->shineImage->GetTransform().LocalPosition().x;
    // Half a second covers about 333 of the 667 units, so 300 leaves room for a frame or two.
    EXPECT_LT(after, before - 300.0f) << "the band moves left across the button";
}

class SpriteSweepTest : public EffectFixture {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(DEADROCK_RESOURCE_DIR);
        EffectFixture::SetUp();
        device = engine::RenderDevice::CreateOffscreen(1080, 1920);
        ASSERT_NE(device, nullptr);
        renderSystem = &world->System<engine::RenderSystem>();
        renderSystem->Attach(*device);
    }
    void TearDown() override {
        // A failed device assertion in SetUp leaves this null, and gtest still runs TearDown.
        if (renderSystem != nullptr) {
            renderSystem->Detach();
        }
        EffectFixture::TearDown();
    }
    // A sprite drawn 1.5 units wide.
    engine::SpriteRenderer& Sign(const char* name) {
        auto& renderer = world->CreateObject(name).AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite(engine::Sprite(device->Textures().Get("Images/UI/Common/panel"), "panel"));
        // Sliced mode lets SetSize decide the drawn width, from which the sweep is worked out.
        renderer.SetDrawMode(engine::SpriteDrawMode::Sliced);
        renderer.SetSize({1.5f, 1.0f});
        // Away from the origin, so that a band placed in world instead of local coordinates would
        // show up in the checks.
        renderer.GetTransform().SetPosition({2.0f, -3.0f, 0.0f});
        return renderer;
    }
    SpriteFlashEffect& Flash() {
        engine::GameObject* object = world->InstantiateTemplate(EffectTemplates::kSpriteFlash).Get();
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<SpriteFlashEffect>();
    }

    // Owned by the fixture object, so it outlives TearDown, where the render system is detached
    // from it.
    std::unique_ptr<engine::RenderDevice> device;
    engine::RenderSystem* renderSystem = nullptr;
};

TEST_F(SpriteSweepTest, ShineCrossesTheSpriteInsideANewMask) {
    engine::SpriteRenderer& sign = Sign("Sign");
    ASSERT_FLOAT_EQ(sign.Bounds().w, 1.5f);
    SpriteFlashEffect& effect = Flash();
    effect.Attach(sign);
    EXPECT_EQ(effect.GetGameObject().Parent(), &sign.GetGameObject());
    // For a width of 1.5 the start is 4/3 x 1.5 = 2. The end is one width to the left, not two as
    // on a button.
    EXPECT_FLOAT_EQ(effect.SweepStart(), 2.0f);
    EXPECT_FLOAT_EQ(effect.SweepEnd(), -1.5f);
    auto* mask = sign.GetComponent<engine::SpriteMask>();
    ASSERT_NE(mask, nullptr);
    ASSERT_TRUE(mask->GetSprite().has_value());
    EXPECT_EQ(mask->GetSprite()->Name(), "panel");
    EXPECT_NE(sign.GetComponent<engine::SortingGroup>(), nullptr);

    Frames(1);
    // From its start on it sits on the sprite's pivot as a narrow band.
    EXPECT_EQ(effect.GetTransform().LocalPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(effect.GetTransform().LocalScale(), (engine::Vector3{0.4f, 1.0f, 0.0f}));
    // One frame has already run, so this brings the total to 0.5 s: 2 - 0.5 x 3.5 = 0.25. A frame
    // moves the band by about 0.06, within the tolerance.
    Seconds(0.5 - 1.0 / 60.0);
    EXPECT_NEAR(effect.shine->GetTransform().LocalPosition().x, 0.25f, 0.07f);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(effect.shine->GetTransform().LocalPosition().x, 2.0f) << "waiting at the start";
    Seconds(2.0);
    EXPECT_NEAR(effect.shine->GetTransform().LocalPosition().x, 0.25f, 0.07f);
}

TEST_F(SpriteSweepTest, AnExistingMaskIsKeptAndNoSecondOneIsAdded) {
    engine::SpriteRenderer& sign = Sign("Masked");
    auto& own = sign.GetGameObject().AddComponent<engine::SpriteMask>();
    // A rectangle without a sprite, so that a sprite found on it later would mean Attach had
    // overwritten the mask.
    own.SetLocalRect({-0.5f, -0.5f, 1.0f, 1.0f});
    Flash().Attach(sign);
    Flash().Attach(sign);
    size_t masks = 0;
    for (size_t i = 0; i < sign.GetGameObject().ComponentCount(); ++i) {
        // Walks the components because GetComponent returns a single one and would not reveal a
        // duplicate.
        masks += dynamic_cast<engine::SpriteMask*>(sign.GetGameObject().GetComponentAt(i)) != nullptr;
    }
    EXPECT_EQ(masks, 1u);
    EXPECT_EQ(sign.GetComponent<engine::SpriteMask>(), &own);
    EXPECT_FALSE(own.GetSprite().has_value()) << "the existing mask keeps its own shape";
}

}  // namespace
}  // namespace deadrock::effecttest
