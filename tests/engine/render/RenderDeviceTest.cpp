/*
 * Draws sprites, sliced and filled images, meshes and shapes on an offscreen RenderDevice and
 * compares single pixels of the result with expected colours. The fixture gives a test a fresh
 * black target, so a pixel that nothing touched reads as black. Drawing goes through a transform
 * from local to screen space, and ReadPixels then takes a picture of the target. That picture is a
 * snapshot: a test that draws again has to read again. The texture tests also point the resource
 * root at a temporary directory before they ask for an image.
 */
#include "engine/render/RenderDevice.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/math/Affine2D.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Sprite.h"

namespace {

using engine::Affine2D;
using engine::Color;
using engine::FillMethod;
using engine::FillOrigin;
using engine::RectF;
using engine::RenderDevice;
using engine::Sprite;
using engine::Vec2;
using rendertest::kBlack;
using rendertest::kBlue;
using rendertest::kGreen;
using rendertest::kRed;
using rendertest::kWhite;
using rendertest::Near;

// The side of the square target. Many positions below are written as plain numbers for a side of
// 200, such as the centre at (100, 100), so a new value here means going through them as well.
constexpr int kSize = 200;

// Owns the device for one test. GoogleTest builds a new fixture for each test, so clips, draw
// counts and cached textures do not carry over from one to the next.
class RenderDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        device = RenderDevice::CreateOffscreen(kSize, kSize);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // device without checking it again.
        ASSERT_NE(device, nullptr);
        device->Clear(Color::Black());
    }

    // A y-up space in screen pixels, origin at the bottom-left of the target.
    Affine2D ScreenUp() const { return Affine2D::FlipY(static_cast<float>(kSize)); }

    // As a fixture member it outlives the sprites and textures that a test body holds in local
    // variables.
    std::unique_ptr<RenderDevice> device;
};

// One way to draw the four-coloured test image, with the colours that should then be seen on
// screen.
struct QuadCase {
    const char* name;
    float degrees;
    Vec2 scale;
    Color tint;
    // Expected colours at the centres of the drawn quad's top-left, top-right, bottom-left and bottom-right
    // quarters on screen.
    std::array<SDL_Color, 4> quarters;
};

TEST_F(RenderDeviceTest, TransformedQuadPutsEachQuarterOfTheImageWhereTheTransformSays) {
    // The image is red, green over blue, white. A quarter turn counter-clockwise moves its
    // top-right quarter to the top-left, so the turned case starts with green and red ends at the
    // bottom-left. A tint multiplies the channels: 255 * 0.5 gives about 128. Half alpha over
    // black gives the same 128, since black adds nothing.
    const std::vector<QuadCase> cases{
        {"plain", 0.0f, {2, 2}, Color::White(), {kRed, kGreen, kBlue, kWhite}},
        {"flipped x", 0.0f, {-2, 2}, Color::White(), {kGreen, kRed, kWhite, kBlue}},
        {"flipped y", 0.0f, {2, -2}, Color::White(), {kBlue, kWhite, kRed, kGreen}},
        {"turned 90 counter-clockwise", 90.0f, {2, 2}, Color::White(), {kGreen, kWhite, kRed, kBlue}},
        {"turned 180", 180.0f, {2, 2}, Color::White(), {kWhite, kBlue, kGreen, kRed}},
        {"tinted",
         0.0f,
         {2, 2},
         Color{1.0f, 0.5f, 0.5f, 1.0f},
         {kRed, SDL_Color{0, 128, 0, 255}, SDL_Color{0, 0, 128, 255}, SDL_Color{255, 128, 128, 255}}},
        {"half transparent over black",
         0.0f,
         {2, 2},
         Color{1, 1, 1, 0.5f},
         {SDL_Color{128, 0, 0, 255}, SDL_Color{0, 128, 0, 255}, SDL_Color{0, 0, 128, 255},
          SDL_Color{128, 128, 128, 255}}},
    };
    for (const QuadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The device is shared by the cases of this loop, so the previous picture has to be wiped
        // first.
        device->Clear(Color::Black());
        Sprite sprite(rendertest::QuadrantTexture(*device, 40, 40, {kRed, kGreen, kBlue, kWhite}));
        sprite.SetPixelsPerUnit(1.0f);
        // At one pixel per unit the 40-pixel image scaled by 2 covers 80 pixels, here 60..140 on
        // both axes, which puts the centres of its quarters at 80 and 120.
        device->DrawSprite(sprite, ScreenUp() * Affine2D::TRS({100, 100}, c.degrees, c.scale), c.tint);
        const engine::PixelImage image = device->ReadPixels();
        // The tolerance of 10 leaves room for rounding in tinting and blending, yet is far smaller
        // than the difference between two quarters.
        EXPECT_TRUE(Near(image.At(80, 80), c.quarters[0], 10));
        EXPECT_TRUE(Near(image.At(120, 80), c.quarters[1], 10));
        EXPECT_TRUE(Near(image.At(80, 120), c.quarters[2], 10));
        EXPECT_TRUE(Near(image.At(120, 120), c.quarters[3], 10));
        // 80 x 80 around the centre: nothing beyond 40 pixels from it.
        EXPECT_TRUE(Near(image.At(55, 100), kBlack));
        EXPECT_TRUE(Near(image.At(100, 145), kBlack));
    }
}

TEST_F(RenderDeviceTest, PivotAndPixelsPerUnitPlaceTheSprite) {
    Sprite sprite(rendertest::QuadrantTexture(*device, 50, 50, {kWhite, kWhite, kWhite, kWhite}));
    sprite.SetPivot({0.0f, 0.0f});  // bottom-left corner at the position
    sprite.SetPixelsPerUnit(100.0f);
    // One unit is 100 screen pixels here; the 50-pixel sprite is half a unit.
    device->DrawSprite(sprite, ScreenUp() * Affine2D::TRS({20, 20}, 0.0f, {100, 100}));
    const engine::PixelImage image = device->ReadPixels();
    // The sprite covers 20..70 on both axes counted from the bottom-left, so 25 and 65 are inside
    // while 15 and 75 are outside. Subtracting from kSize turns the upward y into a screen row.
    EXPECT_TRUE(Near(image.At(25, kSize - 25), kWhite));
    EXPECT_TRUE(Near(image.At(65, kSize - 65), kWhite));
    EXPECT_TRUE(Near(image.At(75, kSize - 25), kBlack));
    EXPECT_TRUE(Near(image.At(15, kSize - 25), kBlack));
}

TEST_F(RenderDeviceTest, SlicedImageKeepsItsCornersAtTheirPixelSize) {
    // 30 x 30: 10-pixel red corners, green edges, blue centre.
    auto texture = rendertest::PaintedTexture(*device, 30, 30, [](int x, int y) {
        // Pixels 0..9 and 20..29 belong to a border, which matches the 10-pixel borders set on the
        // sprite below.
        const bool edgeX = x < 10 || x >= 20;
        const bool edgeY = y < 10 || y >= 20;
        return edgeX && edgeY ? kRed : (edgeX || edgeY ? kGreen : kBlue);
    });
    Sprite sprite(texture);
    sprite.SetBorder({10, 10, 10, 10});

    // Stretched to 180 x 100 at (10, 50): corners 10 pixels, the rest stretched.
    device->DrawSliced(sprite, {0, 0, 180, 100}, 1.0f, RenderDevice::ScreenRectTransform({10, 50, 180, 100}));
    engine::PixelImage image = device->ReadPixels();
    // The image covers x 10..190 and y 50..150, so this point lies 4 pixels inside both edges.
    // Plain scaling would blow the corners up to 60 by 33 pixels, which the points 15 pixels in
    // would reveal.
    EXPECT_TRUE(Near(image.At(14, 54), kRed));      // top-left corner
    EXPECT_TRUE(Near(image.At(185, 145), kRed));    // bottom-right corner
    EXPECT_TRUE(Near(image.At(25, 54), kGreen));    // already the top edge: a scaled corner would be red
    EXPECT_TRUE(Near(image.At(14, 65), kGreen));    // left edge
    EXPECT_TRUE(Near(image.At(100, 100), kBlue));   // centre
    EXPECT_TRUE(Near(image.At(174, 145), kGreen));  // bottom edge just before the corner

    // Turned a quarter: the corners stay 10 pixels, now along the other axes.
    device->Clear(Color::Black());
    device->DrawSliced(sprite, {-50, -20, 100, 40}, 1.0f,
                       ScreenUp() * Affine2D::TRS({100, 100}, 90.0f, {1, 1}));
    image = device->ReadPixels();  // covers x 80..120, y 50..150 on screen
    // Sampled 4 pixels in from both edges, while the next point is 15 pixels down the side and so
    // already past the corner.
    EXPECT_TRUE(Near(image.At(84, 54), kRed));
    EXPECT_TRUE(Near(image.At(84, 65), kGreen));
    EXPECT_TRUE(Near(image.At(100, 100), kBlue));
    EXPECT_TRUE(Near(image.At(116, 146), kRed));

    // Smaller than its borders: they shrink in proportion (5 pixels each in 10 x 10) and no centre shows.
    device->Clear(Color::Black());
    // Two borders of 10 need 20 pixels and only 10 are there, so both are halved. The points at 2
    // and 7 pixels then fall into opposite corners, and the one at 12 lies outside the image.
    device->DrawSliced(sprite, {0, 0, 10, 10}, 1.0f, RenderDevice::ScreenRectTransform({100, 100, 10, 10}));
    image = device->ReadPixels();
    EXPECT_TRUE(Near(image.At(102, 102), kRed));
    EXPECT_TRUE(Near(image.At(107, 107), kRed));
    EXPECT_TRUE(Near(image.At(112, 112), kBlack));
}

// One fill setting with sample points on both sides of its boundary. Either list may be empty: a
// fill of 0 has no filled points and a full one has no empty points.
struct FillCase {
    const char* name;
    FillMethod method;
    FillOrigin origin;
    bool clockwise;
    float amount;
    std::vector<Vec2> filled;  // screen points in 0..1 of the image (y down)
    std::vector<Vec2> empty;
};

TEST_F(RenderDeviceTest, FilledImageShowsTheFilledPartOnly) {
    // NaN fails every ordered comparison, so a plain clamp to 0..1 could let it through; the fill
    // has to turn it into 0.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Radial fills sweep from the origin side around the centre. Clockwise from the bottom the
    // first quarter is the bottom-left one, and counter-clockwise it is the bottom-right one.
    // Three quarters clockwise from the top pass top-right, bottom-right and bottom-left, which
    // leaves the top-left empty.
    const std::vector<FillCase> cases{
        {"horizontal 0",
         FillMethod::Horizontal,
         FillOrigin::Left,
         true,
         0.0f,
         {},
         {{0.1f, 0.5f}, {0.9f, 0.5f}}},
        {"horizontal half from left",
         FillMethod::Horizontal,
         FillOrigin::Left,
         true,
         0.5f,
         {{0.1f, 0.5f}, {0.4f, 0.5f}},
         {{0.6f, 0.5f}, {0.9f, 0.5f}}},
        {"horizontal half from right",
         FillMethod::Horizontal,
         FillOrigin::Right,
         true,
         0.5f,
         {{0.9f, 0.5f}},
         {{0.1f, 0.5f}}},
        {"horizontal full",
         FillMethod::Horizontal,
         FillOrigin::Left,
         true,
         1.0f,
         {{0.05f, 0.5f}, {0.95f, 0.5f}},
         {}},
        {"over 1 is full", FillMethod::Horizontal, FillOrigin::Left, true, 7.0f, {{0.95f, 0.5f}}, {}},
        {"NaN is empty", FillMethod::Horizontal, FillOrigin::Left, true, nan, {}, {{0.05f, 0.5f}}},
        {"vertical half from bottom",
         FillMethod::Vertical,
         FillOrigin::Bottom,
         true,
         0.5f,
         {{0.5f, 0.9f}},
         {{0.5f, 0.1f}}},
        {"vertical half from top",
         FillMethod::Vertical,
         FillOrigin::Top,
         true,
         0.5f,
         {{0.5f, 0.1f}},
         {{0.5f, 0.9f}}},
        {"radial 0", FillMethod::Radial360, FillOrigin::Bottom, true, 0.0f, {}, {{0.2f, 0.8f}, {0.8f, 0.2f}}},
        // Clockwise from the bottom: the left half first.
        {"radial half clockwise from bottom",
         FillMethod::Radial360,
         FillOrigin::Bottom,
         true,
         0.5f,
         {{0.2f, 0.5f}, {0.2f, 0.2f}, {0.2f, 0.8f}},
         {{0.8f, 0.5f}, {0.8f, 0.2f}, {0.8f, 0.8f}}},
        {"radial quarter clockwise from bottom",
         FillMethod::Radial360,
         FillOrigin::Bottom,
         true,
         0.25f,
         {{0.2f, 0.8f}},
         {{0.2f, 0.2f}, {0.8f, 0.8f}, {0.8f, 0.2f}}},
        {"radial quarter counter-clockwise from bottom",
         FillMethod::Radial360,
         FillOrigin::Bottom,
         false,
         0.25f,
         {{0.8f, 0.8f}},
         {{0.2f, 0.8f}, {0.2f, 0.2f}, {0.8f, 0.2f}}},
        {"radial three quarters clockwise from top",
         FillMethod::Radial360,
         FillOrigin::Top,
         true,
         0.75f,
         {{0.8f, 0.2f}, {0.8f, 0.8f}, {0.2f, 0.8f}},
         {{0.2f, 0.2f}}},
        {"radial full",
         FillMethod::Radial360,
         FillOrigin::Right,
         true,
         1.0f,
         {{0.1f, 0.1f}, {0.9f, 0.1f}, {0.1f, 0.9f}, {0.9f, 0.9f}},
         {}},
    };
    // The local rect starts at 0, 0 and the transform carries the position, so the sample point
    // (0.1, 0.5) reads pixel (60, 100).
    const RectF box{50, 50, 100, 100};
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the white of an earlier case would show at points that should be empty.
        device->Clear(Color::Black());
        Sprite sprite(rendertest::QuadrantTexture(*device, 8, 8, {kWhite, kWhite, kWhite, kWhite}));
        device->DrawFilled(sprite, {0, 0, box.w, box.h}, c.method, c.origin, c.amount, c.clockwise,
                           RenderDevice::ScreenRectTransform(box));
        const engine::PixelImage image = device->ReadPixels();
        const auto at = [&](Vec2 n) {
            return image.At(static_cast<int>(box.x + n.x * box.w), static_cast<int>(box.y + n.y * box.h));
        };
        for (Vec2 p : c.filled) {
            EXPECT_TRUE(Near(at(p), kWhite)) << "at " << p.x << "," << p.y;
        }
        for (Vec2 p : c.empty) {
            EXPECT_TRUE(Near(at(p), kBlack)) << "at " << p.x << "," << p.y;
        }
    }
}

TEST_F(RenderDeviceTest, NestedClipsIntersectAndPopBack) {
    const RectF all{0, 0, kSize, kSize};
    device->PushClip({0, 0, 100, 100});
    device->PushClip({50, 50, 100, 100});  // leaves 50..100 on both axes
    // 0..100 and 50..150 have 50..100 in common, which gives an origin of 50 and a size of 50.
    EXPECT_EQ(device->CurrentClip(), (RectF{50, 50, 50, 50}));
    device->FillRect(all, Color{1, 0, 0, 1});
    device->PopClip();
    // The outer clip is active again after one pop, and this rect lies wholly inside it.
    device->FillRect({0, 0, 40, 40}, Color{0, 1, 0, 1});
    // The intersection with 0..100 is empty. It must still count as a clip, because treating it as
    // no clip would let the blue fill cover the whole target.
    device->PushClip({150, 150, 20, 20});  // outside the outer clip: nothing at all
    device->FillRect(all, Color{0, 0, 1, 1});
    device->PopClip();
    device->PopClip();
    device->PopClip();  // one too many: harmless
    EXPECT_EQ(device->ClipDepth(), 0);
    device->FillRect({190, 0, 10, 10}, Color::White());  // no clip any more

    const engine::PixelImage image = device->ReadPixels();
    EXPECT_TRUE(Near(image.At(75, 75), kRed));
    // Inside the outer clip but left of the inner one, so the red fill must not reach it.
    EXPECT_TRUE(Near(image.At(40, 75), kBlack));
    EXPECT_TRUE(Near(image.At(120, 75), kBlack));
    EXPECT_TRUE(Near(image.At(20, 20), kGreen));
    EXPECT_TRUE(Near(image.At(160, 160), kBlack));
    EXPECT_TRUE(Near(image.At(195, 5), kWhite));
}

TEST_F(RenderDeviceTest, MissingImagesDrawNothingAndAreLookedUpOnce) {
    const auto root = std::filesystem::path(::testing::TempDir()) / "render_missing_root";
    std::filesystem::create_directories(root / "Images");
    engine::Resources::SetRoot(root);
    std::vector<std::string> lines;
    // The lines are copied into strings because a string_view does not keep its text alive.
    auto old = engine::SetLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });

    auto missing = device->Textures().Get("Images/UI/Shop/None");
    auto again = device->Textures().Get("Images/UI/Shop/None");
    // The sink writes into a local vector, so the old one goes back before the checks: a failed
    // assertion leaves the test at once, and a later log call would then write into a destroyed
    // vector.
    engine::SetLogSink(old);
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->IsValid());
    // Get returns a texture object even when the file is missing, and the second call returns the
    // same one. The failure is therefore remembered, and two lookups log a single line.
    EXPECT_EQ(missing, again);
    EXPECT_EQ(lines.size(), 1u);

    Sprite sprite(missing);
    device->DrawSprite(sprite, Affine2D::TRS({100, 100}, 0, {1, 1}));
    device->DrawSpriteRect(sprite, {0, 0, kSize, kSize});
    // Drawing with an invalid texture must not even count as a draw call.
    EXPECT_EQ(device->DrawCalls(), 0);
    EXPECT_TRUE(Near(device->ReadPixels().At(100, 100), kBlack));
}

TEST_F(RenderDeviceTest, ImagesLoadByExtensionlessPathWithSpaces) {
    const auto root = std::filesystem::path(::testing::TempDir()) / "render_image_root";
    std::filesystem::create_directories(root / "Images" / "UI" / "Reward");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 6, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 255, 0, 255));
    // The picture is written with its .png ending, while the lookups below leave the ending out.
    ASSERT_EQ(IMG_SavePNG(surface, (root / "Images/UI/Reward/Daily Reward06.png").string().c_str()), 0);
    SDL_FreeSurface(surface);
    engine::Resources::SetRoot(root);

    auto texture = device->Textures().Get("Images/UI/Reward/Daily Reward06");
    ASSERT_TRUE(texture->IsValid());
    EXPECT_EQ(texture->Width(), 6);
    EXPECT_EQ(texture->Height(), 4);
    // The second lookup gives the same texture object instead of loading the file again.
    EXPECT_EQ(device->Textures().Get("Images/UI/Reward/Daily Reward06"), texture);
    device->DrawTexture(*texture, {10, 10, 30, 20});
    EXPECT_TRUE(Near(device->ReadPixels().At(25, 20), kGreen));
}

TEST_F(RenderDeviceTest, MeshesWithBadIndicesAreRefused) {
    const std::vector<SDL_Vertex> vertices{
        {{10, 10}, kWhite, {0, 0}}, {{60, 10}, kWhite, {0, 0}}, {{10, 60}, kWhite, {0, 0}}};
    // With three vertices, index 5 points past the end. The whole mesh is refused, so nothing is
    // sent and the counter stays at 0.
    device->DrawMesh(nullptr, vertices, std::vector<int>{0, 1, 5});
    EXPECT_EQ(device->DrawCalls(), 0);
    device->DrawMesh(nullptr, vertices, std::vector<int>{0, 1, 2});
    EXPECT_EQ(device->DrawCalls(), 1);
    const engine::PixelImage image = device->ReadPixels();
    EXPECT_TRUE(Near(image.At(20, 20), kWhite));
    // The long side runs along x + y = 70. The point (20, 20) with its sum of 40 is inside; this
    // one, with 110, is outside although it lies in the triangle's bounding box.
    EXPECT_TRUE(Near(image.At(55, 55), kBlack));
}

TEST_F(RenderDeviceTest, SavedPngReadsBackWithTheSamePixels) {
    device->FillRect({0, 0, 100, 200}, Color{1, 0, 0, 1});
    device->FillRoundedRect({120, 20, 60, 60}, 20.0f, Color{0, 0, 1, 1});
    const auto file = std::filesystem::path(::testing::TempDir()) / "render_out" / "frame.png";
    // Removes the result of an earlier run, which could otherwise pass for a saved frame. The test
    // does not create the directory, so SavePng has to do it.
    std::filesystem::remove(file);
    ASSERT_TRUE(device->SavePng(file));
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, kSize);
    EXPECT_EQ(loaded->h, kSize);
    // RGBA32 puts the bytes in the order r, g, b, a on any platform, which the reader below relies
    // on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    const auto pixel = [&](int x, int y) {
        // A row may be longer than width * 4 bytes, so rows are stepped by pitch.
        const auto* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return SDL_Color{p[0], p[1], p[2], p[3]};
    };
    EXPECT_TRUE(Near(pixel(50, 100), kRed));
    EXPECT_TRUE(Near(pixel(150, 50), kBlue));
    // The arc's centre is (140, 40) with radius 20, and this point is about 25 pixels away from
    // it.
    EXPECT_TRUE(Near(pixel(122, 22), kBlack));  // a rounded corner leaves the corner itself out
    // The conversion made a second surface, so both have to be freed.
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
}

}  // namespace
