// A few effects drawn by the software renderer: a shine half way across a button (and clipped to it), a
// sparkle at full size and a shine over a scene sprite.
#include <cmath>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/io/Resources.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRenderer.h"
#include "ui/effects/ButtonFlashEffect.h"
#include "ui/effects/EffectTestSupport.h"
#include "ui/effects/SpriteFlashEffect.h"
#include "ui/effects/UiSparkle.h"

namespace deadrock::effecttest {
namespace {

class EffectPictureTest : public EffectFixture {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(DEADROCK_RESOURCE_DIR);
        EffectFixture::SetUp();
        device = engine::RenderDevice::CreateOffscreen(1080, 1920);
        ASSERT_NE(device, nullptr);
        renderSystem = &world->System<engine::RenderSystem>();
        renderSystem->Attach(*device);
        world->System<engine::UiSystem>().Attach(*device);
        engine::UiRenderer::InstallOverlay(*renderSystem);
    }
    void TearDown() override {
        world->System<engine::UiSystem>().Detach();
        if (renderSystem != nullptr) {
            renderSystem->Detach();
        }
        EffectFixture::TearDown();
    }
    static int Brightness(const engine::PixelImage& frame, engine::Vec2 at) {
        const SDL_Color c = frame.At(static_cast<int>(at.x), static_cast<int>(at.y));
        return c.r + c.g + c.b;
    }
    static bool IsBackground(const engine::PixelImage& frame, engine::Vec2 at) {
        const SDL_Color c = frame.At(static_cast<int>(at.x), static_cast<int>(at.y));
        return c.r == 0x2b && c.g == 0x1f && c.b == 0x1a;
    }

    std::unique_ptr<engine::RenderDevice> device;
    engine::RenderSystem* renderSystem = nullptr;
};

TEST_F(EffectPictureTest, ShineSparkleAndSpriteShine) {
    const engine::Color background = engine::Color::FromBytes(0x2b, 0x1f, 0x1a);
    engine::CameraComponent::Main(*world)->SetBackgroundColor(background);

    engine::Image& button = Panel("Button", {0, 500}, {300, 110});
    button.SetSprite("Images/UI/Common/button_blue");
    auto* flash =
        world->InstantiateTemplate<ButtonFlashEffect>(EffectTemplates::kButtonFlash, &button.GetGameObject());
    ASSERT_NE(flash, nullptr);

    random.fraction = 0.5f;  // a pause of 2 s before the sparkle shows
    auto* sparkle = world->InstantiateTemplate<UiSparkle>(EffectTemplates::kSparkle, canvasObject);
    ASSERT_NE(sparkle, nullptr);
    sparkle->Play({-100.0f, 100.0f}, {200.0f, 200.0f});  // lands on the canvas centre

    engine::GameObject& signObject = world->CreateObject("Sign");
    auto& sign = signObject.AddComponent<engine::SpriteRenderer>();
    sign.SetSprite(engine::Sprite(device->Textures().Get("Images/UI/Common/panel"), "panel"));
    sign.SetDrawMode(engine::SpriteDrawMode::Sliced);
    sign.SetSize({3.0f, 1.5f});
    signObject.GetTransform().SetPosition({0.0f, -5.0f, 0.0f});
    auto* spriteFlash = world->InstantiateTemplate<SpriteFlashEffect>(EffectTemplates::kSpriteFlash);
    ASSERT_NE(spriteFlash, nullptr);
    spriteFlash->Attach(sign);

    // 0.4 into the second sweeps (the first ran 0 to 1 s, then 2 s of pause), the sparkle near its
    // fullest. The button's band is then a fifth of the way past the centre, from 400 to -600.
    Seconds(3.4);
    ASSERT_NEAR(flash->shineImage->GetTransform().LocalPosition().x, 0.0f, 12.0f);

    renderSystem->Render();
    const std::filesystem::path out = std::filesystem::path(testing::TempDir()) / "effects.png";
    ASSERT_TRUE(device->SavePng(out));
    const engine::PixelImage frame = device->ReadPixels();

    // The band lightens the button where it crosses it and nowhere else.
    EXPECT_GT(Brightness(frame, Screen(0, 500)), Brightness(frame, Screen(110, 500)) + 60) << out;
    // The band is three times the button's height, but the button's box clips it.
    EXPECT_TRUE(IsBackground(frame, Screen(0, 500 + 100))) << out;
    EXPECT_TRUE(IsBackground(frame, Screen(0, 500 - 100))) << out;
    // The sparkle's bright core sits on the canvas centre.
    EXPECT_GT(Brightness(frame, Screen(0, 0)), 600) << out;
    // The scene shine lightens the sign and is clipped to it (the band is 3 units tall, the sign 1.5).
    const float shineX = spriteFlash->shine->GetTransform().Position().x;
    ASSERT_LT(std::abs(shineX), 1.0f);
    const float besideX = shineX > 0.0f ? shineX - 0.8f : shineX + 0.8f;
    EXPECT_GT(Brightness(frame, WorldScreen(shineX, -5.0f)),
              Brightness(frame, WorldScreen(besideX, -5.0f)) + 30)
        << out;
    EXPECT_TRUE(IsBackground(frame, WorldScreen(shineX, -5.0f + 0.9f))) << out;
}

}  // namespace
}  // namespace deadrock::effecttest
