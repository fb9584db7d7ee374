/*
 * Checks when a text component redoes its layout and how its measured sizes answer to its box. The
 * tests share one label, built on a 1080 x 1920 canvas and drawn through an offscreen device of
 * half that size. Draw() builds a fresh draw list and returns its triangle count, while the
 * label's own build counter tells whether that drawing needed a new layout. Sizes are read
 * straight from the label, or after a layout pass run by hand.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/io/Resources.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTestSupport.h"

namespace {

class UiTextTest : public uitest::UiFixture {
protected:
    // The base SetUp() comes before the label because Element() hangs it under the canvas made
    // there. A failed ASSERT here makes the test framework skip the test body, so the tests may
    // use the device and the label without checking them.
    void SetUp() override {
        engine::Resources::SetRoot(DEADROCK_RESOURCE_DIR);
        UiFixture::SetUp();
        device = engine::RenderDevice::CreateOffscreen(540, 960);  // half size: text laid out at half pixels
        ASSERT_NE(device, nullptr);
        world.System<engine::UiSystem>().Attach(*device);
        ASSERT_NE(world.System<engine::UiSystem>().GetFont(), nullptr);
        label = &Element("Label", {0, 0}, {600, 100}).GetGameObject().AddComponent<engine::Text>();
        label->SetText("Mine Shaft Manager");
        label->fontSize = 60;
    }
    // The device belongs to this class and the world to the base, so the device is destroyed
    // first. Detaching here ends the UI system's use of it before that happens.
    void TearDown() override { world.System<engine::UiSystem>().Detach(); }

    // Triangles the frame's drawing holds.
    size_t Draw() {
        list.Clear();
        engine::UiRenderer::Build(world, list, *device);
        return list.Mesh().indices.size() / 3;
    }

    std::unique_ptr<engine::RenderDevice> device;
    engine::Text* label = nullptr;
    engine::DrawList list;
};

TEST_F(UiTextTest, RelaysOnlyWhenTextOrBoxChangesNeverForColourOrTyping) {
    const size_t full = Draw();
    ASSERT_GT(full, 0u);
    const int builds = label->LayoutBuilds();
    label->color = {1.0f, 0.0f, 0.0f, 0.5f};
    // The first four characters are "Mine", with no space among them, so four glyphs are drawn: 8
    // triangles.
    label->maxVisibleCharacters = 4;
    const size_t typed = Draw();
    EXPECT_EQ(label->LayoutBuilds(), builds);
    EXPECT_EQ(typed, 4u * 2u) << "four glyphs of two triangles";
    EXPECT_LT(typed, full);

    label->SetText("Mine Shaft Manager");  // the same text
    Draw();
    EXPECT_EQ(label->LayoutBuilds(), builds);
    label->SetText("Warehouse Manager");
    Draw();
    EXPECT_EQ(label->LayoutBuilds(), builds + 1);
    // A narrower box alone costs one more build, although the text stays the same.
    label->GetRectTransform()->sizeDelta.x = 500;
    Draw();
    EXPECT_EQ(label->LayoutBuilds(), builds + 2);
}

TEST_F(UiTextTest, AutoSizeShrinksToFitAndPreferredSizeMeasuresInCanvasUnits) {
    label->wrap = false;
    const engine::Vec2 preferred = label->PreferredSize();
    // Laid out at half the pixels, measured back in canvas units: one line of the 60 px font.
    EXPECT_GT(preferred.y, 55.0f);
    EXPECT_LT(preferred.y, 100.0f);
    // The line has to be wider than the 600 box, or wrapping would have nothing to break and the
    // two-line check below would measure one line.
    ASSERT_GT(preferred.x, 600.0f);
    label->wrap = true;
    EXPECT_NEAR(label->PreferredSize().y, 2.0f * preferred.y, 8.0f) << "wrapped in the 600 wide box";
    EXPECT_FLOAT_EQ(label->PreferredSize().x, preferred.x) << "the width is the unwrapped one";

    label->wrap = false;
    label->autoSize = true;
    label->autoSizeMin = 10;
    // Half the width the text needs at 60 px calls for a font of about 30 px. The bound of 35
    // leaves room for rounding, and 10 is the minimum set above.
    label->GetRectTransform()->sizeDelta = {preferred.x / 2.0f, 100.0f};
    EXPECT_LT(label->RenderedFontSize(), 35.0f);
    EXPECT_GE(label->RenderedFontSize(), 10.0f);
    EXPECT_FALSE(label->EnsureLayout().Overflows());

    // A fitter sizes the label's box to the text.
    label->autoSize = false;
    label->GetGameObject().AddComponent<engine::ContentSizeFitter>().horizontalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    // No frame is stepped in this test, so the layout pass that applies the fitter is started by
    // hand from the canvas's own rect.
    engine::LayoutRebuilder::Rebuild(*canvas->GetComponent<engine::RectTransform>());
    EXPECT_NEAR(label->GetRectTransform()->Size().x, preferred.x, 0.5f);
}

}  // namespace
