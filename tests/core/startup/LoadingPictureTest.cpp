// The loading screen as the player sees it at the reference size, a few seconds in. The picture is
// written to the build folder (loading_screen.png) for a look; the checks read its pixels.
#include <filesystem>
#include <memory>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "core/startup/LoadingScreen.h"
#include "engine/device/FakeCloudStore.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Resources.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"

namespace deadrock {
namespace {

TEST(LoadingPictureTest, BackgroundBarAndTextsAtTheReferenceSize) {
    engine::Resources::SetRoot(DEADROCK_RESOURCE_DIR);
    engine::World world;
    world.MakeCurrent();
    auto device = engine::RenderDevice::CreateOffscreen(1080, 1920);
    ASSERT_NE(device, nullptr);
    engine::RenderSystem* renderSystem = &world.System<engine::RenderSystem>();
    renderSystem->Attach(*device);
    ASSERT_NE(renderSystem, nullptr);
    world.System<engine::UiSystem>().Attach(*device);
    engine::UiRenderer::InstallOverlay(*renderSystem);

    engine::FakeCloudStore cloud;
    cloud.SetDown(true);
    engine::MemoryPreferenceStore preferences;
    preferences.SetString(LoadingScreen::kFirstPlayKey, "0");
    LoadingScreen* screen = nullptr;
    world.Scenes().RegisterScene(
        "Start", [&](engine::Scene& scene) { screen = &LoadingScreen::Create(scene, &cloud, &preferences); });
    world.Scenes().LoadScene("Start");
    for (int frame = 0; frame < 60 * 5; ++frame) {
        world.Tick(1.0 / 60.0);
    }
    ASSERT_NE(screen, nullptr);
    renderSystem->Render();
    const engine::PixelImage frame = device->ReadPixels();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(frame.rgba.data()), frame.width, frame.height,
                                           32, frame.width * 4, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    const std::filesystem::path picture =
        std::filesystem::path(DEADROCK_RESOURCE_DIR).parent_path() / "loading_screen.png";
    IMG_SavePNG(surface, picture.string().c_str());
    SDL_FreeSurface(surface);

    // Night sky at the top, dark earth at the bottom: the background art is drawn.
    const SDL_Color sky = frame.At(540, 40);
    EXPECT_LT(sky.r, 80);
    EXPECT_GT(sky.b, sky.r);
    // The bar's fill (green) covers its left part 5 s in (40 %), and not its right end.
    const int barY = 960 + 500;
    const SDL_Color filled = frame.At(540 - 300, barY);
    const SDL_Color empty = frame.At(540 + 380, barY);
    EXPECT_GT(filled.g, filled.r) << "the filled part of the bar is green";
    EXPECT_FALSE(empty.g > empty.r + 40 && empty.g > 120) << "the right end is not filled yet";
    EXPECT_EQ(screen->percentText->GetText(), "40%");

    world.System<engine::UiSystem>().Detach();
}

}  // namespace
}  // namespace deadrock
