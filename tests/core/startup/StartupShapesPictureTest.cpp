// The loading screen and the first intro page drawn at the shapes of real phones and a tablet: the art
// keeps its proportions (the moon stays round), nothing runs off the screen, the screen's edges are
// covered, and the 9-slice frames of the intro card and its button show no seam where their pieces meet.
// The pictures are written to the build folder (startup_<page>_<W>x<H>.png) for a look.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <SDL_image.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/startup/IntroStoryPages.h"
#include "core/startup/LoadingScreen.h"
#include "engine/device/FakeCloudStore.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Resources.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"

namespace deadrock {
namespace {

struct ScreenShape {
    int width;
    int height;
};

std::string ShapeName(const testing::TestParamInfo<ScreenShape>& info) {
    return fmt::format("{}x{}", info.param.width, info.param.height);
}

int Distance(SDL_Color a, SDL_Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

bool IsMoonFace(SDL_Color c) {
    return c.r > 200 && c.g > 190 && c.b > 150;
}

void SavePicture(const engine::PixelImage& frame, const std::string& name) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(frame.rgba.data()), frame.width, frame.height,
                                           32, frame.width * 4, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    const std::filesystem::path picture = std::filesystem::path(DEADROCK_RESOURCE_DIR).parent_path() / name;
    IMG_SavePNG(surface, picture.string().c_str());
    SDL_FreeSurface(surface);
}

// A seam is a line one pixel wide that stands out from both neighbours while they agree with each other.
// Returns the positions along the line of pixels (x0, y0) + t * (dx, dy), t in [0, length), where one is.
std::vector<int> SeamsAlong(const engine::PixelImage& frame, int x0, int y0, int dx, int dy, int length) {
    std::vector<int> seams;
    for (int t = 1; t + 1 < length; ++t) {
        const SDL_Color before = frame.At(x0 + (t - 1) * dx, y0 + (t - 1) * dy);
        const SDL_Color here = frame.At(x0 + t * dx, y0 + t * dy);
        const SDL_Color after = frame.At(x0 + (t + 1) * dx, y0 + (t + 1) * dy);
        if (Distance(before, after) < 16 && Distance(here, before) > 40 && Distance(here, after) > 40) {
            seams.push_back(t);
        }
    }
    return seams;
}

void ExpectInside(const engine::RectF& inner, const engine::RectF& outer, const char* what) {
    EXPECT_GE(inner.Left(), outer.Left() - 0.5f) << what;
    EXPECT_GE(inner.Top(), outer.Top() - 0.5f) << what;
    EXPECT_LE(inner.Right(), outer.Right() + 0.5f) << what;
    EXPECT_LE(inner.Bottom(), outer.Bottom() + 0.5f) << what;
}

engine::RectF ScreenRectOf(engine::Component& component) {
    auto* rect = component.GetGameObject().GetComponent<engine::RectTransform>();
    return rect != nullptr ? rect->ScreenRect() : engine::RectF{};
}

class StartupShapesTest : public testing::TestWithParam<ScreenShape> {};

TEST_P(StartupShapesTest, LoadingScreenAndIntroPageFitTheShapeWithoutDistortion) {
    const ScreenShape shape = GetParam();
    const auto width = static_cast<float>(shape.width);
    const auto height = static_cast<float>(shape.height);
    engine::Resources::SetRoot(DEADROCK_RESOURCE_DIR);
    engine::World world;
    world.MakeCurrent();
    auto device = engine::RenderDevice::CreateOffscreen(shape.width, shape.height);
    ASSERT_NE(device, nullptr);
    engine::RenderSystem* renderSystem = &world.System<engine::RenderSystem>();
    renderSystem->Attach(*device);
    ASSERT_NE(renderSystem, nullptr);
    world.System<engine::UiSystem>().Attach(*device);
    engine::UiRenderer::InstallOverlay(*renderSystem);

    engine::FakeCloudStore cloud;
    cloud.SetDown(true);
    engine::MemoryPreferenceStore preferences;  // the first run: the intro follows
    LoadingScreen* screen = nullptr;
    world.Scenes().RegisterScene(
        "Start", [&](engine::Scene& scene) { screen = &LoadingScreen::Create(scene, &cloud, &preferences); });
    world.Scenes().LoadScene("Start");
    auto runUntil = [&world](double seconds) {
        while (world.GetTime().TimeSinceStart() < seconds - 1e-9) {
            world.Tick(1.0 / 60.0);
        }
    };
    runUntil(1.0);
    ASSERT_NE(screen, nullptr);
    renderSystem->Render();
    const engine::PixelImage loading = device->ReadPixels();
    SavePicture(loading, fmt::format("startup_loading_{}x{}.png", shape.width, shape.height));

    // The reference screen fitted by one scale and centred; the art's moon is a circle of radius 92 (plus
    // its outline) at (770, 230) of the reference.
    const float scale = std::min(width / 1080.0f, height / 1920.0f);
    const float originX = (width - 1080.0f * scale) / 2.0f;
    const float originY = (height - 1920.0f * scale) / 2.0f;
    const int moonX = static_cast<int>(std::lround(originX + 770.0f * scale));
    const int moonY = static_cast<int>(std::lround(originY + 230.0f * scale));
    ASSERT_TRUE(IsMoonFace(loading.At(moonX, moonY))) << "the moon is where the fitted art puts it";
    auto reach = [&](int dx, int dy) {
        int steps = 0;
        while (IsMoonFace(loading.At(moonX + (steps + 1) * dx, moonY + (steps + 1) * dy)) && steps < 1000) {
            ++steps;
        }
        return steps;
    };
    const int across = reach(-1, 0) + reach(1, 0) + 1;
    const int down = reach(0, -1) + reach(0, 1) + 1;
    EXPECT_NEAR(static_cast<double>(across) / down, 1.0, 0.04) << across << " x " << down << ": an egg";
    EXPECT_NEAR(across, 2.0f * 89.0f * scale, 4.0f + 4.0f * scale) << "the moon keeps the art's size";

    // The screen's corners show the extended sky and ground, not the clear colour.
    for (const auto& [x, y] : {std::pair{0, 0},
                               {shape.width - 1, 0},
                               {0, shape.height - 1},
                               {shape.width - 1, shape.height - 1}}) {
        const SDL_Color corner = loading.At(x, y);
        EXPECT_GT(corner.r + corner.g + corner.b, 30) << "corner " << x << "," << y << " is not covered";
    }
    const engine::RectF screenBox{0.0f, 0.0f, width, height};
    ExpectInside(ScreenRectOf(*screen->statusText), screenBox, "status");
    ExpectInside(ScreenRectOf(*screen->tipText), screenBox, "tip");
    ExpectInside(ScreenRectOf(*screen->versionText), screenBox, "version");
    ExpectInside(ScreenRectOf(*screen->progressBar), screenBox, "bar");

    // The first page with its button, 2.5 s after the page came up.
    runUntil(5.3);
    IntroStoryPages* story = world.FindObjectOfType<IntroStoryPages>(true);
    ASSERT_NE(story, nullptr);
    ASSERT_TRUE(story->nextButton->GetGameObject().ActiveInHierarchy());
    runUntil(6.0);  // the button's entrance is over
    renderSystem->Render();
    const engine::PixelImage intro = device->ReadPixels();
    SavePicture(intro, fmt::format("startup_intro_{}x{}.png", shape.width, shape.height));

    engine::GameObject* page = story->pages.front().Get();
    ASSERT_NE(page, nullptr);
    const engine::RectF card = page->GetComponent<engine::RectTransform>()->ScreenRect();
    const engine::RectF button = ScreenRectOf(*story->nextButton);
    ExpectInside(card, screenBox, "intro card");
    // The button stands on the card's parchment, clear of its wooden border (64 px at reference scale).
    const float border = 64.0f * scale;
    ExpectInside(button, {card.x + border, card.y + border, card.w - 2 * border, card.h - 2 * border},
                 "button on the sheet");

    // Plain stretches of the card's frame and of the button, scanned across their slice edges: a row
    // between the picture and the story, a column between the frame and the picture, and a row through
    // the button's shine above its caption.
    const int cardRow = static_cast<int>(card.y + card.h / 2.0f + 185.0f * scale);
    const int cardColumn = static_cast<int>(card.x + 55.0f * scale);
    EXPECT_TRUE(SeamsAlong(intro, static_cast<int>(card.x), cardRow, 1, 0, static_cast<int>(card.w)).empty())
        << "a seam across the card's row " << cardRow;
    EXPECT_TRUE(
        SeamsAlong(intro, cardColumn, static_cast<int>(card.y), 0, 1, static_cast<int>(card.h)).empty())
        << "a seam across the card's column " << cardColumn;
    const int buttonRow = static_cast<int>(button.y + button.h * 0.2f);
    EXPECT_TRUE(
        SeamsAlong(intro, static_cast<int>(button.x), buttonRow, 1, 0, static_cast<int>(button.w)).empty())
        << "a seam across the button's row " << buttonRow;

    world.System<engine::UiSystem>().Detach();
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTabletShapes, StartupShapesTest,
                         testing::Values(ScreenShape{1080, 1920}, ScreenShape{1080, 2340},
                                         ScreenShape{720, 1280}, ScreenShape{1200, 1600}),
                         ShapeName);

}  // namespace
}  // namespace deadrock
