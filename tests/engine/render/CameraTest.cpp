/*
 * Checks how Camera2D converts between world, screen and viewport coordinates, using plain numbers
 * and no render device. A test sets the screen size first, then fits the width or sets the
 * orthographic size, because the scale follows from both. World and viewport y run up while screen
 * y runs down from the top-left corner, so a conversion to pixels flips the vertical axis.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Camera2D.h"

namespace {

using engine::Camera2D;
using engine::RectF;
using engine::Vec2;

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

struct ScreenCase {
    int width;
    int height;
    float orthographicSize;  // after fitting the reference width
};

// The orthographic size is half the view height, so fitting a width of 10.8 gives 10.8 * 1920 /
// 1080 / 2 = 9.6. The landscape 1920x1080 screen gives 10.8 * 1080 / 1920 / 2 = 3.0375.
TEST(CameraTest, FittedViewIsAlwaysTheReferenceWidth) {
    const std::vector<ScreenCase> cases{
        {1080, 1920, 9.6f}, {540, 960, 9.6f}, {1080, 2400, 12.0f}, {1536, 2048, 7.2f}, {1920, 1080, 3.0375f}};
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Camera2D camera;
        camera.SetScreenSize(c.width, c.height);
        camera.FitWidth();
        EXPECT_NEAR(camera.orthographicSize, c.orthographicSize, 1e-4f);
        EXPECT_NEAR(camera.ViewWidth(), 10.8f, 1e-4f);
        // The world's left and right edges are the screen's.
        ExpectNear(camera.WorldToScreen({-5.4f, 0.0f}), {0.0f, c.height * 0.5f}, 1e-2f);
        ExpectNear(camera.WorldToScreen({5.4f, 0.0f}), {static_cast<float>(c.width), c.height * 0.5f}, 1e-2f);
    }
}

TEST(CameraTest, ConversionsRoundTripAndAgreeWithTheMatrix) {
    Camera2D camera;
    camera.SetScreenSize(720, 1600);
    camera.FitWidth();
    camera.position = {1.5f, -23.25f};  // the mine camera moves down the shafts
    const std::vector<Vec2> worldPoints{
        {0, 0}, {1.5f, -23.25f}, {-4.0f, -30.0f}, {5.4f, 2.0f}, {100.0f, -100.0f}};
    for (Vec2 world : worldPoints) {
        SCOPED_TRACE(testing::Message() << world.x << "," << world.y);
        const Vec2 screen = camera.WorldToScreen(world);
        ExpectNear(camera.ScreenToWorld(screen), world);
        // Pixel values get a wider tolerance than world values because they are larger: at 720 /
        // 10.8 = 66.67 pixels a unit, world x = 100 lands near pixel 6927.
        ExpectNear(camera.WorldToScreenMatrix().Apply(world), screen, 1e-2f);
        const Vec2 viewport = camera.ScreenToViewport(screen);
        ExpectNear(camera.ViewportToScreen(viewport), screen, 1e-2f);
        ExpectNear(camera.ViewportToWorld(camera.WorldToViewport(world)), world);
    }
    // The camera's position is the centre; world up is screen up.
    ExpectNear(camera.WorldToScreen(camera.position), {360.0f, 800.0f}, 1e-2f);
    EXPECT_LT(camera.WorldToScreen(camera.position + Vec2{0, 1}).y, 800.0f);
    // Viewport points run from the bottom-left.
    ExpectNear(camera.ScreenToViewport({0, 0}), {0, 1});
    ExpectNear(camera.ScreenToViewport({720, 1600}), {1, 0});
}

TEST(CameraTest, PartialViewportMapsIntoItsOwnPartOfTheScreen) {
    Camera2D camera;
    camera.SetScreenSize(1000, 2000);
    camera.viewport = RectF{0.5f, 0.0f, 0.5f, 0.5f};  // the bottom-right quarter
    camera.orthographicSize = 5.0f;
    // The viewport's y counts from the bottom, so this quarter covers pixels 500..1000 across and
    // 1000..2000 down, and the camera's position falls on its centre.
    ExpectNear(camera.WorldToScreen({0, 0}), {750.0f, 1500.0f}, 1e-2f);
    EXPECT_EQ(camera.PixelViewport(), (RectF{500.0f, 1000.0f, 500.0f, 1000.0f}));
    EXPECT_NEAR(camera.Aspect(), 0.5f, 1e-6f);
    ExpectNear(camera.ScreenToViewport({500.0f, 2000.0f}), {0, 0});
    const RectF visible = camera.VisibleWorldRect();
    EXPECT_NEAR(visible.w, 5.0f, 1e-4f);
    EXPECT_NEAR(visible.h, 10.0f, 1e-4f);
    // A size of 5 shows 10 units of height over 1000 pixels.
    EXPECT_NEAR(camera.PixelsPerWorldUnit(), 100.0f, 1e-3f);
}

}  // namespace
