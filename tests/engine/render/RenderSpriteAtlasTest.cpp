/*
 * Checks how sprite regions are read from JSON and how sheets are loaded from the resource
 * directory. SpriteAtlas::Parse combines a JSON text with a texture that is already there and
 * skips entries it cannot use. SpriteSheets goes one step further: it finds the JSON and its image
 * by sheet name under the resource root, so the files and the root must be in place before the
 * first Find.
 */
#include <filesystem>
#include <fstream>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteSheets.h"

namespace {

using engine::RectF;
using engine::SpriteAtlas;
using engine::SpriteBorder;

TEST(RenderSpriteAtlasTest, ReadsRegionsAndSkipsBadEntries) {
    auto device = engine::RenderDevice::CreateOffscreen(8, 8);
    ASSERT_NE(device, nullptr);
    auto texture = rendertest::QuadrantTexture(
        *device, 128, 64, {rendertest::kRed, rendertest::kGreen, rendertest::kBlue, rendertest::kWhite});
    // Two of the six entries survive. "outside" ends at 100 + 64 = 164 in a texture 128 wide,
    // "flat" has no width, "words" has text for a number and "list" is not an object.
    const char* json = R"({
        "pixelsPerUnit": 50,
        "sprites": {
            "bolt":   {"x": 0, "y": 0, "w": 64, "h": 32},
            "frame":  {"x": 64, "y": 0, "w": 64, "h": 64, "pivot": [0, 1], "border": [8, 4, 8, -2]},
            "outside": {"x": 100, "y": 0, "w": 64, "h": 64},
            "flat":   {"x": 0, "y": 0, "w": 0, "h": 10},
            "words":  {"x": "a", "y": 0, "w": 1, "h": 1},
            "list":   [1, 2, 3]
        }
    })";
    auto atlas = SpriteAtlas::Parse(json, "sprites1", texture);
    ASSERT_TRUE(atlas.has_value());
    EXPECT_EQ(atlas->Size(), 2u);
    const engine::Sprite* bolt = atlas->Find("bolt");
    ASSERT_NE(bolt, nullptr);
    EXPECT_EQ(bolt->Region(), (RectF{0, 0, 64, 32}));
    // 64 of 128 and 32 of 64 pixels both give 0.5.
    EXPECT_EQ(bolt->UvRect(), (RectF{0.0f, 0.0f, 0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(bolt->UnitSize().x, 64.0f / 50.0f);
    const engine::Sprite* frame = atlas->Find("frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Pivot(), (engine::Vec2{0, 1}));
    EXPECT_EQ(frame->Border(), (SpriteBorder{8, 4, 8, 0}));  // a negative border is none
    EXPECT_EQ(atlas->Find("outside"), nullptr);
    EXPECT_EQ(atlas->Find("nothing"), nullptr);

    // Text that is not JSON, or whose top level is not an object, gives no atlas at all, while an
    // empty object is a valid atlas without sprites.
    EXPECT_FALSE(SpriteAtlas::Parse("{not json", "broken", texture).has_value());
    EXPECT_FALSE(SpriteAtlas::Parse("[1, 2]", "array", texture).has_value());
    EXPECT_EQ(SpriteAtlas::Parse("{}", "empty", texture)->Size(), 0u);
}

TEST(RenderSpriteAtlasTest, SheetsLoadFromTheResourcesOnceAndRememberMissingOnes) {
    const auto root = std::filesystem::path(::testing::TempDir()) / "render_sheet_root";
    std::filesystem::create_directories(root / "Atlases");
    std::filesystem::create_directories(root / "Images" / "Atlases");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 32, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, 0xFFFFFFFFu);
    ASSERT_EQ(IMG_SavePNG(surface, (root / "Images/Atlases/sprites1.png").string().c_str()), 0);
    SDL_FreeSurface(surface);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // sheet is read.
    std::ofstream(root / "Atlases/sprites1.json")
        << R"({"image": "Images/Atlases/sprites1", "sprites": {"bolt": {"x": 16, "y": 0, "w": 16, "h": 16}}})";
    engine::Resources::SetRoot(root);

    auto device = engine::RenderDevice::CreateOffscreen(8, 8);
    ASSERT_NE(device, nullptr);
    engine::SpriteSheets sheets(device->Textures());
    const engine::Sprite* bolt = sheets.Find("sprites1", "bolt");
    ASSERT_NE(bolt, nullptr);
    EXPECT_TRUE(bolt->IsDrawable());
    EXPECT_EQ(bolt->UvRect(), (RectF{0.5f, 0.0f, 0.5f, 1.0f}));
    // The same address shows that the sheet was kept and not parsed again.
    EXPECT_EQ(sheets.Find("sprites1", "bolt"), bolt);

    int warnings = 0;
    auto old = engine::SetLogSink([&](engine::LogLevel, std::string_view) { ++warnings; });
    EXPECT_EQ(sheets.Find("resource", "coal"), nullptr);
    // Another sprite of the same missing sheet. The failure is remembered for the sheet and not
    // for the sprite, so there is one warning.
    EXPECT_EQ(sheets.Find("resource", "gold"), nullptr);
    // The sink refers to a local counter and must not stay installed after the test.
    engine::SetLogSink(old);
    EXPECT_EQ(warnings, 1);
}

}  // namespace
