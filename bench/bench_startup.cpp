// One whole frame of the loading screen as a headless run draws it: the clear, the UI walk and the
// software rasteriser filling the off-screen surface, at the reference size and at half of it. A frame
// at 1080x1920 should stay under 16 ms so that the software path could hold 60 frames a second.
#include <memory>

#include <SDL.h>
#include <benchmark/benchmark.h>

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

namespace {

void BM_LoadingScreenSoftwareFrame(benchmark::State& state) {
    engine::Resources::SetRoot(DEADROCK_RESOURCE_DIR);
    engine::World world;
    world.MakeCurrent();
    auto device = engine::RenderDevice::CreateOffscreen(static_cast<int>(state.range(0)),
                                                        static_cast<int>(state.range(1)));
    if (!device) {
        state.SkipWithError("no software renderer");
        return;
    }
    engine::RenderSystem* renderSystem = &world.System<engine::RenderSystem>();
    renderSystem->Attach(*device);
    world.System<engine::UiSystem>().Attach(*device);
    engine::UiRenderer::InstallOverlay(*renderSystem);
    engine::FakeCloudStore cloud;
    cloud.SetDown(true);
    engine::MemoryPreferenceStore preferences;
    preferences.SetString(deadrock::LoadingScreen::kFirstPlayKey, "0");
    world.Scenes().RegisterScene(
        "Start", [&](engine::Scene& scene) { deadrock::LoadingScreen::Create(scene, &cloud, &preferences); });
    world.Scenes().LoadScene("Start");
    for (int frame = 0; frame < 30; ++frame) {
        world.Tick(1.0 / 60.0);
    }
    renderSystem->Render();  // textures and glyphs are made on the first frame
    SDL_RenderFlush(device->Handle());
    for (auto _ : state) {
        world.Tick(1.0 / 60.0);
        SDL_SetRenderDrawColor(device->Handle(), 0, 0, 0, 255);
        SDL_RenderClear(device->Handle());
        renderSystem->Render();
        SDL_RenderFlush(device->Handle());  // the software renderer rasterises its queue here
    }
    world.System<engine::UiSystem>().Detach();
}
BENCHMARK(BM_LoadingScreenSoftwareFrame)->Args({1080, 1920})->Args({540, 960})->Unit(benchmark::kMillisecond);

}  // namespace
