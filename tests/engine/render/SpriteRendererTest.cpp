#include "engine/render/SpriteRenderer.h"

#include <array>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/WorldTestSupport.h"
#include "engine/scene/World.h"

namespace {

using engine::Sprite;
using engine::SpriteDrawMode;
using engine::SpriteRenderer;
using engine::Vec2;
using rendertest::kBlue;
using rendertest::kGreen;
using rendertest::kRed;
using rendertest::kWhite;
using rendertest::Near;
using worldtest::WorldFixture;

TEST(SpriteRendererTest, FlipsMirrorAroundThePivot) {
    struct FlipCase {
        bool flipX, flipY;
        std::array<SDL_Color, 4> seen;  // top-left, top-right, bottom-left, bottom-right on screen
    };
    const std::vector<FlipCase> cases{
        {false, false, {kRed, kGreen, kBlue, kWhite}},
        {true, false, {kGreen, kRed, kWhite, kBlue}},
        {false, true, {kBlue, kWhite, kRed, kGreen}},
        {true, true, {kWhite, kBlue, kGreen, kRed}},
    };
    for (const FlipCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "flipX " << c.flipX << " flipY " << c.flipY);
        WorldFixture fx;
        ASSERT_TRUE(fx.Ready());
        Sprite sprite(rendertest::QuadrantTexture(*fx.device, 8, 8, {kRed, kGreen, kBlue, kWhite}));
        sprite.SetPixelsPerUnit(2.0f);  // 4 x 4 units
        // A pivot off the centre: the flipped sprite must stay over the same place.
        sprite.SetPivot({0.25f, 0.25f});
        auto& renderer = fx.world.CreateObject("s").AddComponent<SpriteRenderer>(sprite);
        renderer.SetFlipX(c.flipX);
        renderer.SetFlipY(c.flipY);
        fx.world.Tick(worldtest::kFrame);
        fx.system->Render();
        const auto image = fx.device->ReadPixels();
        // Unflipped the sprite covers x, y -1..3; flipped on an axis it covers -3..1 there.
        const float x0 = c.flipX ? -2.0f : 0.0f;
        const float y0 = c.flipY ? -2.0f : 0.0f;
        EXPECT_TRUE(Near(fx.PixelAtWorld(image, x0 - 0.5f, y0 + 2.5f), c.seen[0]));
        EXPECT_TRUE(Near(fx.PixelAtWorld(image, x0 + 2.5f, y0 + 2.5f), c.seen[1]));
        EXPECT_TRUE(Near(fx.PixelAtWorld(image, x0 - 0.5f, y0 - 0.5f), c.seen[2]));
        EXPECT_TRUE(Near(fx.PixelAtWorld(image, x0 + 2.5f, y0 - 0.5f), c.seen[3]));

        engine::RectF bounds;
        ASSERT_TRUE(renderer.LocalBounds(bounds));
        EXPECT_FLOAT_EQ(bounds.x, c.flipX ? -3.0f : -1.0f);
        EXPECT_FLOAT_EQ(bounds.y, c.flipY ? -3.0f : -1.0f);
    }
}

TEST(SpriteRendererTest, SlicedModeKeepsTheBordersAtTheDrawnSize) {
    WorldFixture fx;
    ASSERT_TRUE(fx.Ready());
    // 12 x 12 pixels: a red 4-pixel frame around a green centre; 4 pixels per unit, so the border is 1
    // unit and the sprite 3 units square.
    auto texture = rendertest::PaintedTexture(*fx.device, 12, 12, [](int x, int y) {
        const bool frame = x < 4 || y < 4 || x >= 8 || y >= 8;
        return frame ? kRed : kGreen;
    });
    Sprite sprite(texture);
    sprite.SetPixelsPerUnit(4.0f);
    sprite.SetBorder({4.0f, 4.0f, 4.0f, 4.0f});
    auto& renderer = fx.world.CreateObject("panel").AddComponent<SpriteRenderer>(sprite);
    renderer.SetDrawMode(SpriteDrawMode::Sliced);
    EXPECT_FLOAT_EQ(renderer.Size().x, 3.0f);  // starts at the sprite's own size
    renderer.SetSize({8.0f, 4.0f});
    fx.world.Tick(worldtest::kFrame);
    fx.system->Render();
    const auto image = fx.device->ReadPixels();

    struct Probe {
        float x, y;
        SDL_Color expected;
    };
    // The panel covers x -4..4, y -2..2; its frame stays 1 unit wide.
    const std::vector<Probe> probes{
        {-3.5f, 1.5f, kRed},    // corner
        {0.0f, 1.5f, kRed},     // stretched top edge
        {-3.5f, 0.0f, kRed},    // stretched left edge
        {-2.5f, 0.0f, kGreen},  // the centre reaches 1 unit from the edge, not 8/3 as a plain stretch would
        {3.0f, -0.5f, kGreen}, {4.5f, 0.0f, rendertest::kBlack},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_TRUE(Near(fx.PixelAtWorld(image, p.x, p.y), p.expected));
    }
    engine::RectF bounds;
    ASSERT_TRUE(renderer.LocalBounds(bounds));
    EXPECT_EQ(bounds, (engine::RectF{-4.0f, -2.0f, 8.0f, 4.0f}));

    // Simple mode ignores the set size but keeps it for later.
    renderer.SetDrawMode(SpriteDrawMode::Simple);
    EXPECT_EQ(renderer.Size(), (Vec2{3.0f, 3.0f}));
    renderer.SetDrawMode(SpriteDrawMode::Sliced);
    EXPECT_EQ(renderer.Size(), (Vec2{8.0f, 4.0f}));
    renderer.SetSize({-1.0f, std::numeric_limits<float>::quiet_NaN()});
    EXPECT_EQ(renderer.Size(), (Vec2{0.0f, 0.0f}));
}

TEST(SpriteRendererTest, TintAndFadeThroughTheColourInterface) {
    WorldFixture fx;
    ASSERT_TRUE(fx.Ready());
    auto& renderer = fx.world.CreateObject("s").AddComponent<SpriteRenderer>(fx.Solid(kWhite, 2.0f));
    engine::ColorTarget& target = renderer;
    target.SetTweenColor({1.0f, 0.0f, 0.0f, 1.0f});
    fx.world.Tick(worldtest::kFrame);
    fx.system->Render();
    EXPECT_TRUE(Near(fx.PixelAtWorld(fx.device->ReadPixels(), 0.0f, 0.0f), kRed));
    EXPECT_EQ(target.GetTweenColor(), (engine::TweenColor{1.0f, 0.0f, 0.0f, 1.0f}));

    target.SetTweenColor({1.0f, 0.0f, 0.0f, 0.5f});
    fx.system->Render();
    EXPECT_TRUE(Near(fx.PixelAtWorld(fx.device->ReadPixels(), 0.0f, 0.0f), {128, 0, 0, 255}));

    // Faded out: nothing is submitted at all.
    target.SetTweenColor({1.0f, 0.0f, 0.0f, 0.0f});
    fx.system->BuildFrame();
    EXPECT_EQ(fx.system->WorldList().ItemCount(), 0u);
}

TEST(SpriteRendererTest, LoadsSpritesByResourcePath) {
    WorldFixture fx;
    ASSERT_TRUE(fx.Ready());
    auto& icon = fx.world.CreateObject("icon").AddComponent<SpriteRenderer>("Images/UI/Icons/bolt");
    // Loaded at once (the world draws), so the size is known before the first frame.
    ASSERT_TRUE(icon.HasSprite());
    const auto texture = icon.GetSprite().GetTexture();
    EXPECT_FLOAT_EQ(icon.Size().x, static_cast<float>(texture->Width()) / 100.0f);

    auto& missing = fx.world.CreateObject("missing").AddComponent<SpriteRenderer>();
    missing.SetSprite("Images/UI/Icons/no_such_icon");
    EXPECT_FALSE(missing.HasSprite());
    engine::RectF bounds;
    EXPECT_FALSE(missing.LocalBounds(bounds));
    fx.world.Tick(worldtest::kFrame);
    fx.system->BuildFrame();
    EXPECT_EQ(fx.system->WorldList().ItemCount(), 1u);

    // Made without a render system, the sprite loads when one first draws it.
    engine::World world;
    auto& pending = world.CreateObject("pending").AddComponent<SpriteRenderer>("Images/UI/Icons/bolt");
    EXPECT_FALSE(pending.HasSprite());
    world.CreateObject("camera").AddComponent<engine::CameraComponent>();
    engine::RenderSystem* system = &world.System<engine::RenderSystem>();
    system->Attach(*fx.device);
    ASSERT_NE(system, nullptr);
    system->BuildFrame();
    EXPECT_TRUE(pending.HasSprite());
    EXPECT_EQ(system->WorldList().ItemCount(), 1u);
}

}  // namespace
