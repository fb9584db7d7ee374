// The buttons and the timed bar as the player sees them, drawn off-screen at the reference size. The
// picture is written to the build folder (buttons_picture.png) for a look; the checks read its pixels.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/io/Resources.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "ui/widgets/ButtonTestSupport.h"
#include "ui/widgets/GameButton.h"
#include "ui/widgets/RotatingGlowButton.h"
#include "ui/widgets/TimedProgressBar.h"

namespace deadrock::buttontest {
namespace {

using engine::Color;
using engine::Vec2;

// Builds a canvas with buttons and a sliced progress bar in the world, draws them twice through an
// off-screen device and compares pixels. The first picture is taken at rest, the second after half
// a second with a button held, the glow turning and the bar filling. Both come from Render, which
// does not advance time, so differences between them stem from the steps in between. Canvas
// positions count from the centre with y up and picture rows count downwards, hence the 540 + x
// and 960 - y in the pixel lookups.
constexpr const char* kCommon = "Images/UI/Common/";

class ButtonPictureTest : public ButtonFixture {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(DEADROCK_RESOURCE_DIR);
        ButtonFixture::SetUp();
        device = engine::RenderDevice::CreateOffscreen(1080, 1920);
        ASSERT_NE(device, nullptr);
        renderSystem = &world->System<engine::RenderSystem>();
        renderSystem->Attach(*device);
        ASSERT_NE(renderSystem, nullptr);
        world->System<engine::UiSystem>().Attach(*device);
        // With the overlay installed, one call of the render system draws the canvas as well as
        // the sprites, so a single read of the pixels holds both.
        engine::UiRenderer::InstallOverlay(*renderSystem);
    }
    // Both systems let go of the device while the world still exists, because the base TearDown
    // destroys the world. The pointer is null when SetUp stopped at its first assertion, as
    // TearDown runs even then.
    void TearDown() override {
        world->System<engine::UiSystem>().Detach();
        if (renderSystem != nullptr) {
            renderSystem->Detach();
        }
        ButtonFixture::TearDown();
    }

    engine::Image& Picture(const std::string& name, const std::string& file, Vec2 position, Vec2 size,
                           engine::GameObject* parent = nullptr) {
        engine::Image& image = Panel(name, position, size, parent);
        image.SetSprite(std::string(kCommon) + file);
        return image;
    }
    // SetLabel receives only the string, so the button has to find the Text below it by itself.
    // The label is therefore built before the button is added.
    GameButton& LabelledButton(const std::string& name, const std::string& file, const std::string& text,
                               Vec2 position) {
        engine::Image& image = Picture(name, file, position, {300, 110});
        engine::RectTransform& rect = Element("Label", {0, 4}, {0, 0}, &image.GetGameObject());
        rect.StretchToParent();
        auto& label = rect.GetGameObject().AddComponent<engine::Text>();
        label.fontSize = 46;
        label.bold = true;
        label.outlineWidth = 4;
        label.outlineColor = Color::FromBytes(0x2b, 0x1d, 0x14);
        label.alignH = engine::TextAlignH::Center;
        label.alignV = engine::TextAlignV::Middle;
        auto& button = image.GetGameObject().AddComponent<GameButton>();
        button.SetLabel(text);
        return button;
    }

    // Draws the state as it stands. Anything animated has to be moved on with Frames or Seconds
    // first.
    engine::PixelImage Render() {
        renderSystem->Render();
        return device->ReadPixels();
    }

    std::unique_ptr<engine::RenderDevice> device;
    engine::RenderSystem* renderSystem = nullptr;
};

TEST_F(ButtonPictureTest, EnabledDisabledGlowAndBar) {
    engine::CameraComponent::Main(*world)->SetBackgroundColor(Color::FromBytes(0x2b, 0x1f, 0x1a));

    LabelledButton("Buy", "button_green", "Buy", {-200, 500});
    GameButton& disabled = LabelledButton("BuyDisabled", "button_green", "Buy", {200, 500});
    disabled.SetEnabled(false);
    GameButton& held = LabelledButton("Upgrade", "button_blue", "Upgrade", {-200, 300});
    // Greyed through its tint alone, without SetEnabled, and before either picture is taken.
    LabelledButton("Greyed", "button_gold", "Claim", {200, 300}).SetTint(false);

    engine::Image& side = Picture("SideButton", "icon_frame", {0, 0}, {160, 160});
    engine::Image& glow = Picture("Background", "glow_rays", {0, 0}, {300, 300}, &side.GetGameObject());
    // As first sibling the glow is drawn before the badge, which then covers its centre. At 300
    // pixels the rays reach well past the 160 pixel frame.
    glow.GetGameObject().SetAsFirstSibling();
    Picture("Badge", "badge", {0, 0}, {90, 90}, &side.GetGameObject());
    side.GetGameObject().AddComponent<RotatingGlowButton>();

    // The loading bar of a transporter in the mine, at world (-2, -4), 4 units wide.
    engine::GameObject& transporter = world->CreateObject("Transporter");
    transporter.GetTransform().SetPosition({-2.0f, -4.0f, 0.0f});
    auto& frame = world->CreateObject("Frame", &transporter)
                      .AddComponent<engine::SpriteRenderer>(std::string(kCommon) + "progress_frame");
    engine::GameObject& fillObject = world->CreateObject("Fill", &transporter);
    // The frame is 4.2 units wide and the fill 4.0, so this offset leaves a rim of 0.1 at either
    // end. The fill spans world x -1.9 to 2.1.
    fillObject.GetTransform().SetLocalPosition({0.1f, 0.0f, 0.0f});
    auto& fill = fillObject.AddComponent<engine::SpriteRenderer>(std::string(kCommon) + "progress_fill");
    fill.SetSortingOrder(1);
    Frames(1);
    // Drawn from its left end so that it grows to the right.
    for (engine::SpriteRenderer* renderer : {&frame, &fill}) {
        // This is a copy, so the new pivot and border take effect only through SetSprite below.
        engine::Sprite sprite = renderer->GetSprite();
        sprite.SetPivot({0.0f, 0.5f});
        // The 18 pixels at the left and right keep their shape in sliced mode, so the rounded ends
        // do not stretch as the width changes.
        sprite.SetBorder({18, 0, 18, 0});
        renderer->SetSprite(sprite);
        renderer->SetDrawMode(engine::SpriteDrawMode::Sliced);
    }
    frame.SetSize({4.2f, 0.56f});
    fill.SetSize({4.0f, 0.36f});
    auto& bar = transporter.AddComponent<TimedProgressBar>();
    bar.barSprite = &fill;

    // Taken before the fill starts and the pointer goes down, as the picture at rest to compare
    // with.
    const engine::PixelImage before = Render();
    bar.StartFill(2.0f);
    // No PointerUp follows, so the button is still pressed when the second picture is drawn.
    events->PointerDown(0, Screen(-200, 300));  // the held button
    Seconds(0.5);                               // a quarter of the fill, 60 degrees of glow
    const engine::PixelImage frameImage = Render();
    const std::filesystem::path out =
        std::filesystem::path(DEADROCK_RESOURCE_DIR).parent_path() / "buttons_picture.png";
    ASSERT_TRUE(device->SavePng(out));

    // The grey tint multiplies the button's picture: the disabled one is the enabled one darkened.
    const SDL_Color enabledPixel = frameImage.At(540 - 200 - 90, 960 - 500);
    const SDL_Color disabledPixel = frameImage.At(540 + 200 - 90, 960 - 500);
    // The button is darkened to 0.65 and blended at 0.89 over the background, whose green is 0x1f.
    // An enabled green of 200 gives 200 * 0.65 * 0.89 + 31 * 0.11, about 119.
    EXPECT_NEAR(disabledPixel.g, enabledPixel.g * 0.65 * 0.89 + 0x1f * 0.11, 12);
    EXPECT_LT(disabledPixel.r, enabledPixel.r);
    const SDL_Color goldPixel = before.At(540 + 200 - 90, 960 - 300);
    const SDL_Color greyedPixel = frameImage.At(540 + 200 - 90, 960 - 300);
    // The tint has to be complete in the first picture already; a grey that faded in would make
    // the two differ.
    EXPECT_EQ(goldPixel.g, greyedPixel.g) << "greyed from the start";
    EXPECT_LT(held.GetTransform().LocalScale().x, 1.0f) << "held down";

    // The glow turned: its rays moved, the badge in the middle did not.
    int changed = 0;
    // Samples every fourth pixel of the glow's 300 by 300 square, 5625 points in all. A point
    // counts only when its three channels together differ by more than 30, so faint changes are
    // ignored.
    for (int y = 960 - 150; y < 960 + 150; y += 4) {
        for (int x = 540 - 150; x < 540 + 150; x += 4) {
            const SDL_Color a = before.At(x, y);
            const SDL_Color b = frameImage.At(x, y);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30) {
                ++changed;
            }
        }
    }
    EXPECT_GT(changed, 100);
    const SDL_Color badgeBefore = before.At(540, 960);
    const SDL_Color badgeNow = frameImage.At(540, 960);
    EXPECT_EQ(badgeBefore.r, badgeNow.r);

    // A quarter filled: green at its first quarter, not beyond the half (world x -1.9 .. -1.0 of -1.9
    // .. 2.1).
    auto barPixel = [&](float worldX) {
        // 100 pixels make a unit, so world x -1.3 is column 410, and the bar's height of y -4 is
        // row 1360.
        return frameImage.At(static_cast<int>(540 + 100 * worldX), 960 + 400);
    };
    // A quarter of 4 units is 1 unit, grown from -1.9. The point at -1.3 is inside it and 0.5 is
    // well beyond.
    const SDL_Color filled = barPixel(-1.3f);
    const SDL_Color empty = barPixel(0.5f);
    EXPECT_GT(filled.g, filled.r + 40) << "fill colour";
    EXPECT_LT(empty.g, 120) << "frame colour";
}

}  // namespace
}  // namespace deadrock::buttontest
