/*
 * Builds one screen with every kind of widget, renders it offscreen at two phone sizes and
 * compares each frame with a stored picture. Small helpers create sprites, sliced panels and
 * labels, and Build places them in canvas units around the screen's centre with y up. The test
 * steps frames, scrolls the list part way and renders; it then hides the rows and renders again,
 * so that clipping can be checked from the difference between the two frames. The golden
 * comparison comes last, after checks that point to a specific cause.
 */
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <SDL_image.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/io/Resources.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SdlColor.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTestSupport.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/GoldenPicture.h"

namespace {

using engine::Color;
using engine::Image;
using engine::SpriteBorder;
using engine::Vec2;

constexpr const char* kCommon = "Images/UI/Common/";
const Color kInk = Color::FromBytes(0x5a, 0x3a, 0x24);

// Used both to paint the backdrop and to check the screen's corners, so the two cannot drift
// apart.
const Color kBackground = Color::FromBytes(0x2b, 0x1f, 0x1a);
// The list's rows clip this far inside the panel that frames them.
constexpr float kViewportPadding = 8.0f;

struct ScreenSize {
    int width;
    int height;
};

// Serves as test name suffix and as part of the picture's file name. Digits and an x meet gtest's
// rule that parameter names hold only letters, digits and underscores.
std::string SizeName(const ScreenSize& size) {
    return fmt::format("{}x{}", size.width, size.height);
}
// gtest finds this by argument-dependent lookup when it prints a parameter, so it has to stay in
// the same namespace as ScreenSize.
void PrintTo(const ScreenSize& size, std::ostream* os) {
    *os << SizeName(size);
}

// Every kind of widget on one dialog-like screen, drawn at the reference size and on a taller phone, and
// kept as one golden picture per size. Set DEADROCK_UPDATE_GOLDEN=1 to write new goldens after looking at
// the pictures.
class UiGalleryTest : public uitest::UiFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(DEADROCK_RESOURCE_DIR);
        UiFixture::SetUp();
        device = engine::RenderDevice::CreateOffscreen(GetParam().width, GetParam().height);
        ASSERT_NE(device, nullptr);
        // The UI system is given the device before any widget is built, and the font check
        // confirms that text can be drawn at all.
        world.System<engine::UiSystem>().Attach(*device);
        ASSERT_NE(world.System<engine::UiSystem>().GetFont(), nullptr);
    }
    // The device is a member of this class and is destroyed before the inherited world, so the UI
    // system has to let go of it first.
    void TearDown() override { world.System<engine::UiSystem>().Detach(); }

    Image& Sprite(const std::string& name, const std::string& path, Vec2 position, Vec2 size,
                  engine::GameObject* parent = nullptr) {
        // The path is a full resource path; Sliced adds the common folder to a bare file name
        // before it calls this.
        Image& image = Panel(name, position, size, parent);
        image.SetSprite(path);
        return image;
    }
    Image& Sliced(const std::string& name, const std::string& file, SpriteBorder border, Vec2 position,
                  Vec2 size, engine::GameObject* parent = nullptr) {
        Image& image = Sprite(name, std::string(kCommon) + file, position, size, parent);
        image.type = Image::Type::Sliced;
        image.SetBorder(border);
        return image;
    }
    engine::Text& Label(const std::string& text, float size, engine::GameObject& parent,
                        Color color = Color::White(), float outline = 0.0f) {
        // The zero size does not matter, as the label is stretched over its parent straight away.
        // It starts out centred; callers change the returned label where they need wrapping or
        // left alignment.
        engine::RectTransform& rect = Element("Label", {0, 0}, {0, 0}, &parent);
        rect.StretchToParent();
        auto& label = rect.GetGameObject().AddComponent<engine::Text>();
        label.SetText(text);
        label.fontSize = size;
        label.color = color;
        label.outlineWidth = outline;
        label.alignH = engine::TextAlignH::Center;
        label.alignV = engine::TextAlignV::Middle;
        return label;
    }

    void Build() {
        // Created first so that the rest of the screen draws over it. It stretches over the whole
        // canvas, which is what fills the extra height of a taller screen.
        Image& background = Panel("Background", {0, 0}, {0, 0});
        background.GetRectTransform()->StretchToParent();
        background.color = kBackground;

        Sliced("Window", "window", {72, 80, 72, 72}, {0, -60}, {960, 1500});
        Image& ribbon = Sliced("Ribbon", "header_ribbon", {130, 0, 130, 0}, {0, 700}, {800, 150});
        Label("UI GALLERY", 64, ribbon.GetGameObject(), Color::White(), 6);
        // The size of zero is a placeholder until SetNativeSize takes the size from the sprite.
        Image& close = Sprite("Close", std::string(kCommon) + "close_button", {430, 690}, {0, 0});
        close.SetNativeSize();
        close.GetGameObject().AddComponent<engine::Button>();

        engine::RectTransform& body = Element("Body", {0, 585}, {860, 110});
        auto& bodyText = Label("Dig deeper, hire managers and watch the <color=#2e7d32>cash</color> pile up.",
                               40, body.GetGameObject(), kInk);
        bodyText.wrap = true;

        // A row of buttons laid out by a horizontal group; the last is disabled and greyed by its tint.
        engine::RectTransform& row = Element("Buttons", {0, 455}, {880, 100});
        auto& rowLayout = row.GetGameObject().AddComponent<engine::HorizontalLayoutGroup>();
        rowLayout.spacing = 13;
        rowLayout.childAlignment = engine::TextAnchor::MiddleCenter;
        const char* files[] = {"button_green", "button_blue", "button_gold", "button_gem"};
        const char* labels[] = {"BUY", "INFO", "<sprite=\"sprites1\" name=\"button_coin\">1.5K", "OFF"};
        for (int i = 0; i < 4; ++i) {
            Image& b = Sliced(files[i], files[i], {40, 46, 40, 40}, {0, 0}, {210, 100}, &row.GetGameObject());
            auto& button = b.GetGameObject().AddComponent<engine::Button>();
            button.interactable = i != 3;
            Label(labels[i], 44, b.GetGameObject(), Color::White(), 5);
        }

        // Progress bar: frame and a horizontal fill at 60 %.
        Sliced("BarFrame", "progress_frame", {26, 0, 26, 0}, {0, 335}, {600, 56});
        // The fill is 20 units smaller than its frame each way, leaving a margin of 10 all round,
        // and 60 percent of its 580 shows 348.
        Image& fill = Sprite("BarFill", std::string(kCommon) + "progress_fill", {0, 335}, {580, 36});
        fill.type = Image::Type::Filled;
        fill.fillAmount = 0.6f;

        // A cooldown clock (the gold ring sweeps over the plain ring, its empty track; the inner disc
        // stays whole), toggles on and off, a badge.
        Sprite("ClockTrack", std::string(kCommon) + "icon_frame", {-300, 170}, {160, 160});
        Image& clock = Sprite("Clock", std::string(kCommon) + "icon_frame_gold", {-300, 170}, {160, 160});
        clock.type = Image::Type::Filled;
        clock.fillMethod = engine::FillMethod::Radial360;
        clock.fillOrigin = engine::FillOrigin::Top;
        // 0.7 of a full turn is 252 degrees, starting at the top.
        clock.fillAmount = 0.7f;
        for (int i = 0; i < 2; ++i) {
            Image& box = Sprite(i == 0 ? "ToggleOn" : "ToggleOff", std::string(kCommon) + "icon_frame",
                                {-100.0f + 200.0f * static_cast<float>(i), 170}, {140, 140});
            auto& toggle = box.GetGameObject().AddComponent<engine::Toggle>();
            Image& mark = Sprite("Check", "Images/UI/Icons/bolt", {0, 0}, {90, 90}, &box.GetGameObject());
            mark.preserveAspect = true;
            // The mark is attached before the state is set, so the toggle already has a graphic to
            // show or hide when it learns whether it is on.
            toggle.graphic = &mark;
            toggle.SetIsOnWithoutNotify(i == 0);
        }
        Image& badge = Sprite("Badge", std::string(kCommon) + "badge", {300, 170}, {84, 84});
        Label("10", 36, badge.GetGameObject(), Color::White(), 3);

        // A scroll view: rows in a vertical group, clipped by the viewport, scrolled part way.
        Image& viewport = Sliced("Viewport", "panel", {32, 32, 32, 32}, {0, -110}, {860, 360});
        // Rows stay inside the panel's outline.
        viewport.GetGameObject().AddComponent<engine::RectMask>().SetPadding(kViewportPadding);
        auto& scroll = viewport.GetGameObject().AddComponent<engine::ScrollRect>();
        scroll.horizontal = false;
        engine::RectTransform& content = Element("Content", {0, 0}, {820, 0}, &viewport.GetGameObject());
        content.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        content.pivot = {0.5f, 1.0f};
        auto& list = content.GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
        list.spacing = 10;
        list.padding = {0, 0, 10, 10};
        list.childAlignment = engine::TextAnchor::UpperCenter;
        // Six rows of 100, five gaps of 10 and 10 of padding at either end make 670. That leaves
        // 310 to scroll in the 360 viewport.
        content.sizeDelta.y = 6 * 100 + 5 * 10 + 20;
        for (int i = 0; i < 6; ++i) {
            Image& item =
                Sliced("Row", "panel", {32, 32, 32, 32}, {0, 0}, {800, 100}, &content.GetGameObject());
            item.color = i % 2 == 0 ? Color{0.75f, 1.0f, 0.75f, 1.0f} : Color{1.0f, 0.9f, 0.7f, 1.0f};
            // The icon number cycles through 1 to 4, so rows 5 and 6 show chests 1 and 2 again.
            auto& text = Label("<sprite=\"sprites1\" name=\"chest" + std::to_string(i % 4 + 1) + "\"> Row " +
                                   std::to_string(i + 1),
                               40, item.GetGameObject(), kInk);
            text.alignH = engine::TextAlignH::Left;
            // The label is stretched, so a negative sizeDelta makes it 60 narrower than its row:
            // 740 of 800, inset by 30 on both sides.
            text.GetRectTransform()->sizeDelta = {-60, 0};
        }
        // The view and the rows' parent are kept for the test, which scrolls the one and hides the
        // other.
        scroll.content = &content;
        scrollView = &scroll;
        rows = &content.GetGameObject();

        // A grid of icons keeping their shape.
        engine::RectTransform& grid = Element("Grid", {0, -450}, {860, 250});
        auto& gridLayout = grid.GetGameObject().AddComponent<engine::GridLayoutGroup>();
        gridLayout.cellSize = {120, 120};
        gridLayout.spacing = {14, 10};
        gridLayout.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        gridLayout.constraintCount = 5;
        gridLayout.childAlignment = engine::TextAnchor::MiddleCenter;
        const char* icons[] = {"chest1",     "chest2",      "chest3",      "chest4",      "bolt",
                               "clock_icon", "skillpoint1", "skillpoint2", "skillpoint3", "button_cash"};
        for (const char* icon : icons) {
            Image& cell = Sprite(icon, std::string("Images/UI/Icons/") + icon, {0, 0}, {120, 120},
                                 &grid.GetGameObject());
            cell.preserveAspect = true;
        }

        // An input field with text and a steady caret.
        Image& fieldBox = Sliced("Field", "panel", {32, 32, 32, 32}, {0, -690}, {700, 90});
        auto& field = fieldBox.GetGameObject().AddComponent<engine::InputField>();
        engine::RectTransform& fieldText = Element("Text", {0, 0}, {-40, -10}, &fieldBox.GetGameObject());
        fieldText.SetAnchors({0, 0}, {1, 1});
        auto& shown = fieldText.GetGameObject().AddComponent<engine::Text>();
        shown.fontSize = 40;
        shown.color = kInk;
        shown.alignV = engine::TextAlignV::Middle;
        // The field is given its text component before SetText and activation, so there is
        // something to show the text and the caret in.
        field.textComponent = &shown;
        // A blinking caret would make the picture depend on the moment of rendering, so blinking
        // is off.
        field.caretBlinkRate = 0.0f;
        field.SetText("Zombie Digger");
        field.ActivateInputField();
    }

    // Clears and redraws the whole frame on each call, so two results differ only by what changed
    // in the world between them.
    engine::PixelImage Render() {
        device->Clear(Color::Black());
        engine::UiRenderer::Draw(world, *device);
        return device->ReadPixels();
    }

    std::unique_ptr<engine::RenderDevice> device;
    engine::ScrollRect* scrollView = nullptr;
    engine::GameObject* rows = nullptr;
};

// The canvas is fitted to the screen width and the gallery is anchored at its centre, so on a taller
// screen everything moves down by half the extra height and the stretched background fills the rest.
TEST_P(UiGalleryTest, EveryWidgetKindDrawsAsTheGoldenPicture) {
    Build();
    // The layout groups get frames to place their children before the list is scrolled and drawn.
    Frames(2);
    // The position counts from 1 at the top, so 0.7 moves the content up by 0.3 * 310 = 93. The
    // first row, which starts 10 below the content's top, then keeps just its lowest 17 units
    // below the viewport's top edge.
    scrollView->SetVerticalNormalizedPosition(0.7f);
    const engine::PixelImage frame = Render();
    const std::string name = "ui_gallery_" + SizeName(GetParam());
    const std::filesystem::path actual = std::filesystem::path(::testing::TempDir()) / (name + "_actual.png");
    // Saved before the checks, so a failing run still leaves its picture to look at.
    ASSERT_TRUE(device->SavePng(actual));

    // Canvas y points up and image y down, so the viewport's centre at -110 is centreY + 110. Both
    // screens are 1080 wide, where a unit is a pixel. The centre is 960 on the shorter screen and
    // 1170 on the taller one.
    const int centreY = GetParam().height / 2;
    const SDL_Color background = kBackground.ToSdl();
    // Two opposite corners are enough to show that the background reaches all four edges.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{frame.width - 1, frame.height - 1}}) {
        const SDL_Color corner = frame.At(x, y);
        EXPECT_EQ(corner.r, background.r) << x << "," << y;
        EXPECT_EQ(corner.g, background.g) << x << "," << y;
        EXPECT_EQ(corner.b, background.b) << x << "," << y;
    }

    // The rows are clipped by the viewport: just below it the window looks as if there were no rows.
    const int belowViewport = centreY + 110 + 180 + 6;
    const SDL_Color withRows = frame.At(540, belowViewport);
    rows->SetActive(false);
    const engine::PixelImage bare = Render();
    // The rows are switched back on as soon as the bare frame is taken, so the world is as Build
    // left it.
    rows->SetActive(true);
    EXPECT_EQ(withRows.r, bare.At(540, belowViewport).r);
    EXPECT_EQ(withRows.g, bare.At(540, belowViewport).g);
    // The half-scrolled first row is cut at the padding: the panel's top outline shows as without rows.
    const int viewportTop = centreY + 110 - 180;
    // Checks 7 of the 8 padding rows, 890 to 896 on the shorter screen, and leaves out the last
    // one next to the cut. The first row extends above the viewport here, so without the padding
    // it would paint over this outline.
    for (int y = viewportTop; y < viewportTop + static_cast<int>(kViewportPadding) - 1; ++y) {
        const SDL_Color edge = frame.At(540, y);
        const SDL_Color edgeBare = bare.At(540, y);
        EXPECT_TRUE(edge.r == edgeBare.r && edge.g == edgeBare.g && edge.b == edgeBare.b)
            << "a row covers the viewport's frame at y " << y;
    }
    // ...while inside the viewport they show.
    const SDL_Color inside = frame.At(200, centreY + 110);
    const SDL_Color insideBare = bare.At(200, centreY + 110);
    // The three channels are packed into one number, so a difference in any of them makes the
    // values unequal.
    EXPECT_NE(inside.r + inside.g * 256 + inside.b * 65536,
              insideBare.r + insideBare.g * 256 + insideBare.b * 65536);

    testsupport::ExpectMatchesGolden(frame, actual, name + ".png");
}

// Each size here needs its own golden picture, named after it. The pixel checks use column 540 as
// the middle and one pixel per unit, so they hold for a width of 1080.
INSTANTIATE_TEST_SUITE_P(Screens, UiGalleryTest,
                         ::testing::Values(ScreenSize{1080, 1920}, ScreenSize{1080, 2340}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             return SizeName(info.param);
                         });

}  // namespace
