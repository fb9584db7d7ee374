/*
 * Checks how a CameraComponent converts between world units and pixels, which camera a world
 * reports as its main one, and how the render system culls and draws through it. The first three
 * tests use a bare World and need no render device; the last draws with WorldFixture and reads
 * pixels back. Screen y grows downward while world y grows upward, so the expected values flip
 * that axis around the camera's position.
 */
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/CameraComponent.h"
#include "engine/render/WorldTestSupport.h"

namespace {

using engine::CameraComponent;
using engine::Vec2;
using rendertest::Near;
using worldtest::WorldFixture;

// The orthographic size is half the visible height in units. Width fitting keeps 10.8 units
// across, so 540 x 1200 gives 540 / 10.8 = 50 pixels per unit and 1200 / 50 / 2 = 12.
TEST(WorldCameraTest, MapsWorldToScreenWidthFittedForTwoWindowSizes) {
    struct Point {
        Vec2 world;
        Vec2 screen;
    };
    struct ScreenCase {
        int width, height;
        Vec2 cameraAt;
        float orthographicSize;
        std::vector<Point> points;
    };
    const std::vector<ScreenCase> cases{
        // The reference screen: 100 pixels per unit, 10.8 x 19.2 units.
        {1080,
         1920,
         {0.0f, 0.0f},
         9.6f,
         {{{0.0f, 0.0f}, {540.0f, 960.0f}},
          {{-5.4f, 9.6f}, {0.0f, 0.0f}},
          {{2.0f, -1.0f}, {740.0f, 1060.0f}}}},
        // A wider-than-tall-reference phone, camera scrolled down: still 10.8 units across (50 px/unit).
        {540,
         1200,
         {0.0f, -5.0f},
         12.0f,
         {{{0.0f, -5.0f}, {270.0f, 600.0f}},
          {{5.4f, -4.0f}, {540.0f, 550.0f}},
          {{-5.4f, 7.0f}, {0.0f, 0.0f}}}},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        engine::World world;
        auto& camera = world.CreateObject("cam").AddComponent<CameraComponent>();
        camera.GetTransform().SetPosition({c.cameraAt.x, c.cameraAt.y, -10.0f});
        camera.SetScreenSize(c.width, c.height);
        EXPECT_NEAR(camera.OrthographicSize(), c.orthographicSize, 1e-4f);
        for (const Point& p : c.points) {
            // On the reference screen (2, -1) lands at x = 540 + 2 * 100 = 740 and y = 960 + 1 *
            // 100 = 1060.
            const Vec2 screen = camera.WorldToScreen(p.world);
            EXPECT_NEAR(screen.x, p.screen.x, 1e-2f);
            EXPECT_NEAR(screen.y, p.screen.y, 1e-2f);
            // Starts from the expected screen point, not the computed one, so an error in
            // WorldToScreen cannot cancel out here.
            const Vec2 back = camera.ScreenToWorld(p.screen);
            EXPECT_NEAR(back.x, p.world.x, 1e-4f);
            EXPECT_NEAR(back.y, p.world.y, 1e-4f);
        }
        // The viewport is 0..1 from the bottom-left.
        const Vec2 bottomLeft = camera.ScreenToViewport({0.0f, static_cast<float>(c.height)});
        EXPECT_NEAR(bottomLeft.x, 0.0f, 1e-5f);
        EXPECT_NEAR(bottomLeft.y, 0.0f, 1e-5f);
    }
}

// A camera fits its width until a size is set by hand; from then on a new screen size leaves the
// orthographic size alone, until FitWidth turns fitting back on.
TEST(WorldCameraTest, AnExplicitSizeStopsFittingAndBadSizesAreRefused) {
    engine::World world;
    auto& camera = world.CreateObject("cam").AddComponent<CameraComponent>();
    camera.SetScreenSize(1080, 1920);
    camera.SetOrthographicSize(4.0f);
    // Were fitting still on, this resize would change the size from 4 to 12.
    camera.SetScreenSize(540, 1200);
    EXPECT_FALSE(camera.IsWidthFitted());
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 4.0f);
    for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::infinity()}) {
        camera.SetOrthographicSize(bad);
        // A refused width must also leave fitting off, or the size would be worked out again and
        // no longer be 4.
        camera.FitWidth(bad);
    }
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 4.0f);
    // Without an argument the width is 10.8 units again, fitted to the latest screen: 10.8 * 1200
    // / 540 / 2 = 12.
    camera.FitWidth();
    EXPECT_NEAR(camera.OrthographicSize(), 12.0f, 1e-4f);
}

TEST(WorldCameraTest, MainPrefersTheTaggedEnabledCamera) {
    engine::World world;
    // Needed for the call to Main() without a world further down, which looks in the current one.
    world.MakeCurrent();
    EXPECT_EQ(CameraComponent::Main(world), nullptr);
    auto& first = world.CreateObject("first").AddComponent<CameraComponent>();
    auto& tagged = world.CreateObject("tagged").AddComponent<CameraComponent>();
    EXPECT_EQ(CameraComponent::Main(world), &first);  // no tag yet: the first one
    tagged.GetGameObject().SetTag("MainCamera");
    EXPECT_EQ(CameraComponent::Main(world), &tagged);
    EXPECT_EQ(CameraComponent::Main(), &tagged);
    // The tag only ranks usable cameras: once the tagged one is disabled, the untagged one takes
    // over.
    tagged.SetEnabled(false);
    EXPECT_EQ(CameraComponent::Main(world), &first);
    // Deactivating the object rules its camera out just as disabling the component does, which
    // leaves none.
    first.GetGameObject().SetActive(false);
    EXPECT_EQ(CameraComponent::Main(world), nullptr);

    // Cameras of another world do not count.
    engine::World other;
    other.CreateObject("elsewhere").AddComponent<CameraComponent>();
    EXPECT_EQ(CameraComponent::Main(world), nullptr);
}

// Places three sprites around a camera moved to y = -20, so that one is in the middle of the view,
// one crosses its edge and one is far outside.
TEST(WorldCameraTest, CullsOffScreenSpritesAndDrawsThroughTheCamera) {
    WorldFixture fx;
    ASSERT_TRUE(fx.Ready());
    fx.camera->SetBackgroundColor(engine::Color::FromBytes(0, 0, 255));
    auto& visible = fx.AddSprite("visible", rendertest::kRed);
    visible.GetTransform().SetPosition({0.0f, -20.0f, 0.0f});
    // Straddles the right edge (x 5.4): partly visible, so drawn.
    fx.AddSprite("edge", rendertest::kGreen).GetTransform().SetPosition({5.8f, -20.0f, 0.0f});
    // 50 units above the camera's centre, far beyond the visible half height, so this is the one
    // culled sprite.
    fx.AddSprite("far", rendertest::kGreen).GetTransform().SetPosition({0.0f, 30.0f, 0.0f});
    fx.cameraObject->GetTransform().SetPosition({0.0f, -20.0f, -10.0f});
    fx.world.Tick(worldtest::kFrame);
    fx.system->Render();
    EXPECT_EQ(fx.system->SubmittedCount(), 2u);
    EXPECT_EQ(fx.system->CulledCount(), 1u);
    const auto image = fx.device->ReadPixels();
    // The image centre is (54, 96) at 10 pixels per unit, since 5.4 units span 54 pixels.
    EXPECT_TRUE(Near(image.At(54, 96), rendertest::kRed));   // the camera looks at y = -20
    EXPECT_TRUE(Near(image.At(54, 20), rendertest::kBlue));  // the background colour
    // The last column lies at about x = 5.35, where only the sprite straddling the edge can give
    // green.
    EXPECT_TRUE(Near(image.At(107, 96), rendertest::kGreen));

    // Without any camera nothing of the world is drawn.
    fx.camera->SetEnabled(false);
    // Building the frame is enough here, because the check reads the list of items and not the
    // pixels.
    fx.system->BuildFrame();
    EXPECT_EQ(fx.system->WorldList().ItemCount(), 0u);
}

}  // namespace
