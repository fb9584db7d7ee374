/*
 * Lays out text with the real game font on an offscreen device and checks both the numbers and the
 * drawn pixels. The fixture builds the device, the font and a sheet with one plain red sprite; Lay
 * parses a string and builds a layout from them. Expected widths are measured with the same font
 * instead of being written down, so the tests hold relations between layouts, not fixed glyph
 * sizes. Drawing tests pass a layout to TextPainter and read the frame back. The block test counts
 * layout builds and rasterized glyphs to show that unchanged input costs nothing.
 */
#include "engine/ui/TextLayout.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/io/Resources.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteSheets.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/TextPainter.h"

namespace {

using engine::Color;
using engine::Font;
using engine::RectF;
using engine::RenderDevice;
using engine::RichText;
using engine::TextAlignH;
using engine::TextAlignV;
using engine::TextLayout;
using engine::TextPaint;
using engine::TextPainter;
using engine::TextStyle;
using rendertest::Near;

class TextLayoutTest : public ::testing::Test {
protected:
    // The order matters: the resource root is set before the font is loaded, and font, sheets and
    // texture are all made from the device. A failed ASSERT here returns at once, and gtest then
    // skips the test body.
    void SetUp() override {
        engine::Resources::SetRoot(DEADROCK_RESOURCE_DIR);
        device = RenderDevice::CreateOffscreen(400, 300);
        ASSERT_NE(device, nullptr);
        font = Font::Load(*device);
        ASSERT_NE(font, nullptr) << "the game font is packed by the resources target";
        sheets = std::make_unique<engine::SpriteSheets>(device->Textures());
        auto red = rendertest::QuadrantTexture(
            *device, 64, 32, {rendertest::kRed, rendertest::kRed, rendertest::kRed, rendertest::kRed});
        // The sprite covers its whole 64 x 32 texture, twice as wide as high, which the inline
        // sprite test relies on.
        auto atlas = engine::SpriteAtlas::Parse(
            R"({"sprites": {"bolt": {"x": 0, "y": 0, "w": 64, "h": 32}}})", "sprites1", red);
        ASSERT_TRUE(atlas.has_value());
        sheets->Register("sprites1", std::move(*atlas));
        device->Clear(Color::Black());
    }

    // A width or height of 0 stands for a box without a limit. The markup is parsed here on each
    // call, so tags take effect whatever the style's richText says.
    TextLayout Lay(std::string_view text, TextStyle style, float width = 0.0f, float height = 0.0f) {
        return TextLayout::Build(RichText::Parse(text), *font, style, width, height, sheets.get());
    }
    // Measures on one unwrapped line, as the box has no width limit, and so gives the other tests
    // their expected values.
    float Width(std::string_view text, float size = 36.0f) {
        TextStyle style;
        style.fontSize = size;
        return Lay(text, style).ContentWidth();
    }

    // Members are destroyed in reverse order, so the sheets and this reference to the font go
    // before the device they were created with.
    std::unique_ptr<RenderDevice> device;
    std::shared_ptr<Font> font;
    std::unique_ptr<engine::SpriteSheets> sheets;
};

TEST_F(TextLayoutTest, WrapsAtBlanksAndInsideWordsTooLongForALine) {
    const float word = Width("mine");
    const float twoWords = Width("mine mine");
    // Two words must be wider than twice one word, or the blank between them would have no width
    // and the cases below could not tell one from two words per line.
    ASSERT_GT(twoWords, 2 * word);

    struct WrapCase {
        const char* text;
        float boxWidth;
        bool wrap;
        std::vector<float> lineWidths;
    };
    // One unit more or less than the two-word width decides whether a second word joins the line.
    // A line broken at a blank is as wide as its words, without that blank. "minemine" has no
    // blank to break at, so it splits where the next letter no longer fits, here after the fourth.
    // An empty line counts as a line of width 0.
    const std::vector<WrapCase> cases{
        {"mine mine mine", twoWords + 1.0f, true, {twoWords, word}},
        {"mine mine mine", twoWords - 1.0f, true, {word, word, word}},
        {"mine mine mine", twoWords - 1.0f, false, {Width("mine mine mine")}},
        {"mine mine mine", 0.0f, true, {Width("mine mine mine")}},  // an unbounded box never wraps
        {"mine\nmine\n\nmine", 1000.0f, true, {word, word, 0.0f, word}},
        {"mine   ", 1000.0f, true, {word}},  // trailing blanks take no width
        {"minemine", word + 1.0f, true, {word, word}},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " in " << c.boxWidth);
        TextStyle style;
        style.wrap = c.wrap;
        const TextLayout layout = Lay(c.text, style, c.boxWidth);
        // This has to be fatal, because the loop below indexes the lines by the expected count.
        ASSERT_EQ(layout.LineCount(), static_cast<int>(c.lineWidths.size()));
        for (size_t i = 0; i < c.lineWidths.size(); ++i) {
            EXPECT_NEAR(layout.Lines()[i].width, c.lineWidths[i], 0.01f) << "line " << i;
        }
    }
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
    struct AlignCase {
        TextAlignH h;
        TextAlignV v;
    };
    const float boxW = 300.0f;
    const float boxH = 200.0f;
    for (const AlignCase c :
         {AlignCase{TextAlignH::Left, TextAlignV::Top}, AlignCase{TextAlignH::Center, TextAlignV::Middle},
          AlignCase{TextAlignH::Right, TextAlignV::Bottom}}) {
        SCOPED_TRACE(static_cast<int>(c.h));
        TextStyle style;
        style.alignH = c.h;
        style.alignV = c.v;
        const TextLayout layout = Lay("Gold\nDiamonds", style, boxW, boxH);
        ASSERT_EQ(layout.LineCount(), 2);
        for (const engine::TextLine& line : layout.Lines()) {
            const float expectedLeft = c.h == TextAlignH::Left     ? 0.0f
                                       : c.h == TextAlignH::Center ? (boxW - line.width) / 2
                                                                   : boxW - line.width;
            EXPECT_NEAR(line.left, expectedLeft, 0.01f);
        }
        const float top = layout.Lines().front().top;
        const float bottom = layout.Lines().back().top + layout.Lines().back().height;
        if (c.v == TextAlignV::Top) {
            EXPECT_NEAR(top, 0.0f, 0.01f);
        } else if (c.v == TextAlignV::Middle) {
            // Middle means that the gap above the first line equals the gap below the last.
            EXPECT_NEAR(top, boxH - bottom, 0.01f);
        } else {
            EXPECT_NEAR(bottom, boxH, 0.01f);
        }
        // Glyphs sit inside their line, left to right.
        ASSERT_FALSE(layout.Glyphs().empty());
        // The 4 units of slack allow for glyph quads that reach slightly past the line's own
        // extent.
        EXPECT_GE(layout.Glyphs().front().rect.x, layout.Lines().front().left - 4.0f);
        EXPECT_LE(layout.Glyphs().back().rect.x + layout.Glyphs().back().rect.w,
                  layout.Lines().back().left + layout.Lines().back().width + 4.0f);
    }
}

TEST_F(TextLayoutTest, LineSpacingAndSizeTagsSetLineHeights) {
    TextStyle style;
    const TextLayout single = Lay("a\nb", style);
    style.lineSpacing = 1.5f;
    const TextLayout spaced = Lay("a\nb", style);
    // The first line starts at 0, so the second line's top is the whole line advance and can be
    // compared as a plain factor.
    EXPECT_NEAR(spaced.Lines()[1].top, single.Lines()[1].top * 1.5f, 0.01f);
    const TextLayout mixed = Lay("a\n<size=72>b</size>", TextStyle{});
    // The tag gives 72 against the default size of 36, twice the height; 1.8 leaves room for
    // rounding in the font's metrics. The tag raises just the line it stands on.
    EXPECT_GT(mixed.Lines()[1].height, mixed.Lines()[0].height * 1.8f);
    // 200 percent of the default 36 is 72, so both ways of asking for that size must measure the
    // same.
    EXPECT_NEAR(Width("<size=200%>mine"), Width("mine", 72.0f), 0.01f);
    EXPECT_GT(Width("<b>mine</b>"), Width("mine"));
}

TEST_F(TextLayoutTest, AutoSizeShrinksUntilTheTextFits) {
    TextStyle style;
    style.fontSize = 60.0f;
    style.autoSize = true;
    style.minFontSize = 12.0f;
    // With autoSize on, fontSize is the upper limit and minFontSize the lower one; the size chosen
    // is read back through FontSize.
    const TextLayout fitted = Lay("Not Enough Skill Points", style, 200.0f, 60.0f);
    EXPECT_LT(fitted.FontSize(), 60.0f);
    EXPECT_GE(fitted.FontSize(), 12.0f);
    EXPECT_FALSE(fitted.Overflows());
    // Half a unit of slack over the box height of 60 absorbs rounding.
    EXPECT_LE(fitted.ContentHeight(), 60.5f);
    // One pixel larger would not fit (the largest fitting size is chosen).
    TextStyle larger = style;
    larger.autoSize = false;
    larger.fontSize = fitted.FontSize() + 1.0f;
    EXPECT_TRUE(Lay("Not Enough Skill Points", larger, 200.0f, 60.0f).Overflows());

    style.minFontSize = 50.0f;
    // 50 is still too large for this box. The search stops at the minimum, keeps that size and
    // reports the overflow rather than shrinking further.
    const TextLayout floor = Lay("Not Enough Skill Points", style, 200.0f, 60.0f);
    EXPECT_FLOAT_EQ(floor.FontSize(), 50.0f);
    EXPECT_TRUE(floor.Overflows());
    style.minFontSize = 12.0f;
    EXPECT_FLOAT_EQ(Lay("Ok", style, 200.0f, 100.0f).FontSize(), 60.0f);  // fits: untouched
}

TEST_F(TextLayoutTest, InlineSpriteTakesTheLineHeightAndOneTypingStep) {
    const TextLayout layout = Lay("<sprite=\"sprites1\" name=\"bolt\"> 10", TextStyle{});
    // The four steps are the sprite, the blank, '1' and '0'.
    EXPECT_EQ(layout.VisibleCharacterCount(), 4);
    ASSERT_FALSE(layout.Glyphs().empty());
    const engine::TextQuad& sprite = layout.Glyphs().front();
    ASSERT_TRUE(sprite.isSprite);
    engine::GlyphAtlas* atlas = font->Atlas(36);
    // The descent lies below the baseline and is negative, so subtracting it gives the full height
    // from the lowest to the highest point. Atlas 36 matches the default font size used by the
    // layout.
    EXPECT_NEAR(sprite.rect.h, atlas->Ascent() - atlas->Descent(), 0.01f);
    EXPECT_NEAR(sprite.rect.w, sprite.rect.h * 2.0f, 0.01f);  // the 64 x 32 sprite keeps its shape
    // The blank takes step 1 but gets no quad, so the second quad is already '1' with index 2.
    // Quad positions and visible indexes are therefore not interchangeable.
    EXPECT_EQ(layout.Glyphs()[1].visibleIndex, 2);            // '1' after the sprite and the blank

    // A sprite the sheets do not have keeps its place but draws nothing.
    const TextLayout missing = Lay("<sprite=\"sprites1\" name=\"nope\">1", TextStyle{});
    // The one remaining quad is the digit, and its x beyond 10 shows that the space for the sprite
    // was kept.
    ASSERT_EQ(missing.Glyphs().size(), 1u);
    EXPECT_GT(missing.Glyphs()[0].rect.x, 10.0f);
}

// Lit pixels (brighter than the background) in a column range.
int LitPixels(const engine::PixelImage& image, int x0, int x1) {
    int lit = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = x0; x < x1; ++x) {
            const SDL_Color c = image.At(x, y);
            lit += (c.r + c.g + c.b) > 200 ? 1 : 0;
        }
    }
    return lit;
}

TEST_F(TextLayoutTest, MaxVisibleCharactersHidesTheRest) {
    TextStyle style;
    style.fontSize = 48.0f;
    const TextLayout layout = Lay("<sprite=\"sprites1\" name=\"bolt\">IIII", style, 400.0f, 300.0f);
    // There is no blank in this text, so quad 1 is the first letter, and its left edge parts the
    // sprite's columns from those of the letters.
    const float split = layout.Glyphs()[1].rect.x;  // the first I
    struct VisibleCase {
        int max;
        bool spriteShown;
        bool lettersShown;
    };
    // The sprite is step 0 and the letters are steps 1 to 4. A limit of 1 therefore shows the
    // sprite alone, 2 adds the first letter, and -1 lifts the limit.
    for (const VisibleCase c : {VisibleCase{0, false, false}, VisibleCase{1, true, false},
                                VisibleCase{2, true, true}, VisibleCase{-1, true, true}}) {
        SCOPED_TRACE(c.max);
        // The same layout is painted again for each limit, so the previous picture has to be wiped
        // first. The limit belongs to the paint and needs no new layout.
        device->Clear(Color::Black());
        TextPaint paint;
        paint.maxVisibleCharacters = c.max;
        TextPainter::DrawInScreenRect(*device, layout, {0, 0, 400, 300}, paint);
        const engine::PixelImage image = device->ReadPixels();
        // The sprite's range ends a column before the split so that soft letter edges cannot count
        // for it. More than 50 lit pixels are asked for, so a few stray ones do not pass as a
        // shown glyph.
        EXPECT_EQ(LitPixels(image, 0, static_cast<int>(split) - 1) > 50, c.spriteShown);
        EXPECT_EQ(LitPixels(image, static_cast<int>(split), 400) > 50, c.lettersShown);
    }
}

TEST_F(TextLayoutTest, OutlineSurroundsTheGlyphAndColourTagsOverrideTheLabelColour) {
    TextStyle style;
    style.fontSize = 120.0f;
    style.outlineWidth = 5.0f;
    style.alignH = TextAlignH::Center;
    style.alignV = TextAlignV::Middle;
    // Grey lets the black outline stand out from the background, which black would hide.
    device->Clear(Color{0.5f, 0.5f, 0.5f, 1.0f});
    const TextLayout layout = Lay("I<color=#0000FF>I</color>", style, 400.0f, 300.0f);
    ASSERT_EQ(layout.Glyphs().size(), 2u);
    ASSERT_EQ(layout.Outlines().size(), 2u);
    TextPaint paint;
    paint.color = Color{1, 0, 0, 1};
    paint.outlineColor = Color::Black();
    TextPainter::DrawInScreenRect(*device, layout, {0, 0, 400, 300}, paint);
    const engine::PixelImage image = device->ReadPixels();

    // Walk the middle row of each stem: grey, then the black outline, then the fill colour.
    const int row = static_cast<int>(layout.Lines()[0].baseline - 30.0f);
    for (size_t g = 0; g < 2; ++g) {
        SCOPED_TRACE(g);
        const RectF& rect = layout.Glyphs()[g].rect;
        const SDL_Color fill = g == 0 ? rendertest::kRed : rendertest::kBlue;
        // Stays -1 when no fill is found, and the ASSERT below then stops before a column left of
        // the image is read.
        int firstFill = -1;
        for (int x = static_cast<int>(rect.x) - 8; x < static_cast<int>(rect.x + rect.w) + 8; ++x) {
            // Walking from the left, the first match is the left edge of the fill. From there 3 px
            // back lies within the 5 px outline, and 12 px back is past it, on the grey.
            if (Near(image.At(x, row), fill, 20)) {
                firstFill = x;
                break;
            }
        }
        ASSERT_GE(firstFill, 0) << "no fill colour on the stem";
        EXPECT_TRUE(Near(image.At(firstFill - 3, row), rendertest::kBlack, 30));
        EXPECT_TRUE(Near(image.At(firstFill - 12, row), SDL_Color{128, 128, 128, 255}, 10));
    }
}

TEST_F(TextLayoutTest, BoldGlyphsAreWiderAndSolid) {
    TextStyle style;
    style.fontSize = 120.0f;
    const TextLayout plain = Lay("I", style);
    const TextLayout bold = Lay("<b>I</b>", style);
    ASSERT_EQ(bold.Glyphs().size(), 1u);
    // The quad itself must grow by more than 4 units, so bold is part of the layout's measurements
    // and not just of the drawing.
    EXPECT_GT(bold.Glyphs()[0].rect.w, plain.Glyphs()[0].rect.w + 4.0f);
    // With no paint given the text is drawn in white. The frame was cleared to black in SetUp, so
    // white at the centre has to come from the glyph.
    TextPainter::DrawInScreenRect(*device, bold, {0, 0, 400, 300});
    const engine::PixelImage image = device->ReadPixels();
    const RectF& stem = bold.Glyphs()[0].rect;
    // The middle of the stem is filled, not a stroked ring.
    EXPECT_TRUE(Near(image.At(static_cast<int>(stem.x + stem.w / 2), static_cast<int>(stem.y + stem.h / 2)),
                     rendertest::kWhite, 10));
}

TEST_F(TextLayoutTest, TextBlockLaysOutOnlyWhatChanged) {
    engine::TextBlock block(font, sheets.get());
    TextStyle style;
    block.SetStyle(style);
    block.SetBoxSize(300.0f, 100.0f);
    // The three setters only record their input; the layout is built once, when Layout is first
    // asked for.
    block.SetText("<sprite=\"sprites1\" name=\"bolt\"> 1.23K");
    const int lines = block.Layout().LineCount();
    EXPECT_EQ(block.LayoutBuilds(), 1);
    // One step for the sprite, one for the blank and five for "1.23K".
    EXPECT_EQ(block.VisibleCharacterCount(), 7);

    engine::GlyphAtlas* atlas = font->Atlas(36);
    const int rasterized = atlas->RasterizedCount();
    // Setting equal values must leave the finished layout in place, so the build count stays at 1.
    block.SetText("<sprite=\"sprites1\" name=\"bolt\"> 1.23K");
    block.SetStyle(style);
    block.SetBoxSize(300.0f, 100.0f);
    block.Layout();
    EXPECT_EQ(block.LayoutBuilds(), 1);

    block.SetText("<sprite=\"sprites1\" name=\"bolt\"> 3.21K");  // same glyphs, new order
    EXPECT_EQ(block.Layout().LineCount(), lines);
    EXPECT_EQ(block.LayoutBuilds(), 2);
    // The digits changed places but each glyph was already in the atlas, so the new layout
    // rasterizes nothing.
    EXPECT_EQ(atlas->RasterizedCount(), rasterized);

    style.alignH = TextAlignH::Right;
    block.SetStyle(style);
    block.Layout();
    EXPECT_EQ(block.LayoutBuilds(), 3);
    style.richText = false;
    block.SetStyle(style);
    // With richText off the markup counts letter by letter: 31 characters for the tag and 6 for
    // the blank and the amount.
    EXPECT_EQ(block.VisibleCharacterCount(), 37);  // the tag is now text
}

// Draws one frame of text and shapes, writes it as PNG (to $DEADROCK_SAMPLE_DIR when set) and checks the
// file holds that frame.
TEST_F(TextLayoutTest, SampleFrameRendersToPng) {
    // The frame has its own size, so it needs its own device, and font and sheets made from that
    // device; those of the fixture belong to another one.
    auto frameDevice = RenderDevice::CreateOffscreen(540, 400);
    ASSERT_NE(frameDevice, nullptr);
    auto frameFont = Font::Load(*frameDevice);
    ASSERT_NE(frameFont, nullptr);
    engine::SpriteSheets frameSheets(frameDevice->Textures());
    // Paints a coin by squared distance from the centre (32, 32), which needs no square root: gold
    // within radius 24, a brown rim up to 30, transparent outside. A point 27 to the right has
    // 729, between 576 and 900, and falls in the rim.
    auto coin = rendertest::PaintedTexture(*frameDevice, 64, 64, [](int x, int y) {
        const int dx = x - 32;
        const int dy = y - 32;
        const int d = dx * dx + dy * dy;
        return d < 24 * 24 ? SDL_Color{250, 200, 40, 255}
                           : (d < 30 * 30 ? SDL_Color{120, 70, 10, 255} : SDL_Color{0, 0, 0, 0});
    });
    frameSheets.Register(
        "sprites1",
        *engine::SpriteAtlas::Parse(R"({"sprites": {"button_coin": {"x": 0, "y": 0, "w": 64, "h": 64}}})",
                                    "sprites1", coin));

    frameDevice->Clear(Color::FromBytes(40, 44, 60));
    frameDevice->FillRoundedRect({20, 20, 500, 120}, 24.0f, Color::FromBytes(70, 110, 60));
    frameDevice->FillRect({20, 160, 500, 24}, Color::FromBytes(20, 20, 20));
    frameDevice->FillRect({20, 160, 320, 24}, Color::FromBytes(230, 180, 40));

    TextStyle title;
    title.fontSize = 44.0f;
    title.outlineWidth = 3.0f;
    title.alignH = TextAlignH::Center;
    title.alignV = TextAlignV::Middle;
    const TextLayout header = TextLayout::Build(
        RichText::Parse("<sprite=\"sprites1\" name=\"button_coin\"> 1.25M <color=yellow>x 2.5</color>"),
        *frameFont, title, 500.0f, 120.0f, &frameSheets);
    // The rectangle has the same 500 x 120 size as the box given to Build, so the centring worked
    // out in the layout also holds on screen.
    TextPainter::DrawInScreenRect(*frameDevice, header, {20, 20, 500, 120});

    TextStyle body;
    body.fontSize = 26.0f;
    const TextLayout text = TextLayout::Build(
        RichText::Parse("Zombie miners dig ore in <b>thirty</b> shafts, the elevator lifts it and the "
                        "<color=#7FD4FF>warehouse</color> turns it into cash. <size=60%>small print</size>"),
        *frameFont, body, 500.0f, 180.0f, &frameSheets);
    TextPainter::DrawInScreenRect(*frameDevice, text, {20, 200, 500, 180});
    EXPECT_GE(text.LineCount(), 3);

    const char* dir = std::getenv("DEADROCK_SAMPLE_DIR");
    // Without the environment variable the picture goes to gtest's temporary directory.
    const std::filesystem::path file =
        std::filesystem::path(dir != nullptr ? dir : ::testing::TempDir()) / "render_sample_frame.png";
    ASSERT_TRUE(frameDevice->SavePng(file));
    // Reading the file back shows that it decodes and has the frame's size. The surface belongs to
    // the caller and is freed at the end.
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 540);
    EXPECT_EQ(loaded->h, 400);
    SDL_FreeSurface(loaded);
}

}  // namespace
