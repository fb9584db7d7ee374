// Per-frame cost of the world pass: collecting the registered drawables (sorting by distance and
// hierarchy, culling, sorting groups and masks) and building the draw list, without the rasteriser; and
// a tap's world raycast.
#include <memory>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/input/BoxCollider2D.h"
#include "engine/input/Physics2D.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace {

using namespace engine;

// The device is made by its member initialiser, after world and before the constructor body runs.
// If that fails, system stays null and sprites stays empty. The frame benchmarks test system for
// this; the raycast benchmark draws nothing and runs either way.
struct WorldBench {
    World world;
    std::unique_ptr<RenderDevice> device = RenderDevice::CreateOffscreen(1080, 1920);
    RenderSystem* system = nullptr;
    std::vector<Sprite> sprites;

    WorldBench() {
        if (!device) {
            return;
        }
        system = &world.System<RenderSystem>();
        system->Attach(*device);
        world.CreateObject("Main Camera")
            .AddComponent<CameraComponent>()
            .GetGameObject()
            .SetTag("MainCamera");
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 256, 64, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, 0xFFFFFFFFu);
        auto texture = Texture::FromSurface(device->Handle(), surface, "bench", device->Lifetime());
        SDL_FreeSurface(surface);
        for (int i = 0; i < 4; ++i) {
            // The four sprites cut tiles at x 0, 64, 128 and 192 from one shared texture.
            sprites.emplace_back(texture, RectF{static_cast<float>(i * 64), 0, 64, 64});
        }
    }
};

// 500 loose sprites on a 20 x 25 grid, a fifth of them off-screen below.
void BM_WorldFrame500FlatSprites(benchmark::State& state) {
    WorldBench bench;
    if (!bench.system) {
        state.SkipWithError("no software renderer");
        return;
    }
    for (int i = 0; i < 500; ++i) {
        auto& sprite = bench.world.CreateObject("s").AddComponent<SpriteRenderer>(bench.sprites[i % 4]);
        // Rows are one unit apart, with y from 9 down to -15. Sprite 45 is column 5 of row 2, at
        // (-2.5, 7).
        sprite.GetTransform().SetPosition(
            {-5.0f + 0.5f * static_cast<float>(i % 20), 9.0f - 1.0f * static_cast<float>(i / 20), 0.0f});
        sprite.SetSortingOrder(i % 7);
    }
    // The only tick is outside the loop. Nothing moves afterwards, so each pass rebuilds the same
    // frame and BuildFrame alone is measured.
    bench.world.Tick(1.0 / 60.0);
    for (auto _ : state) {
        bench.system->BuildFrame();
        benchmark::DoNotOptimize(bench.system->WorldList().SortedOrder().data());
    }
    state.counters["submitted"] = static_cast<double>(bench.system->SubmittedCount());
    state.counters["culled"] = static_cast<double>(bench.system->CulledCount());
}
BENCHMARK(BM_WorldFrame500FlatSprites);

// A late mine's column: 30 shafts, each a sorting group of 16 sprites three levels deep, one masked
// level button per shaft; the camera sees about six shafts.
void BM_WorldFrame480SpritesInShafts(benchmark::State& state) {
    WorldBench bench;
    if (!bench.system) {
        state.SkipWithError("no software renderer");
        return;
    }
    GameObject& column = bench.world.CreateObject("column");
    for (int k = 0; k < 30; ++k) {
        GameObject& shaft = bench.world.CreateObject("shaft", &column);
        // Shaft 0 is at y 3.04 and shaft 29 at 3.04 - 95.7 = -92.66, so the column reaches far
        // below the camera and gives the culling plenty to reject.
        shaft.GetTransform().SetLocalPosition({0.0f, 3.04f - 3.3f * static_cast<float>(k), 0.0f});
        // Group orders fall from 50 to 21 and are all different, so no two shafts tie. The part
        // orders 0 to 13 below repeat in each shaft.
        shaft.AddComponent<SortingGroup>(50 - k);
        GameObject& content = bench.world.CreateObject("content", &shaft);
        for (int i = 0; i < 14; ++i) {
            auto& sprite =
                bench.world.CreateObject("part", &content).AddComponent<SpriteRenderer>(bench.sprites[i % 4]);
            sprite.GetTransform().SetLocalPosition({-4.0f + 0.6f * static_cast<float>(i), 0.0f, 0.0f});
            sprite.SetSortingOrder(i);
        }
        // The button and its shine add two renderers to the 14 parts, which makes 16 per shaft and
        // 30 x 16 = 480 in all. Neither sets a sorting order, so both keep the default.
        GameObject& button = bench.world.CreateObject("level button", &content);
        button.AddComponent<SpriteRenderer>(bench.sprites[0]);
        button.AddComponent<SpriteMask>();
        bench.world.CreateObject("shine", &button).AddComponent<SpriteRenderer>(bench.sprites[1]);
    }
    bench.world.Tick(1.0 / 60.0);
    for (auto _ : state) {
        bench.system->BuildFrame();
        benchmark::DoNotOptimize(bench.system->WorldList().SortedOrder().data());
    }
    state.counters["submitted"] = static_cast<double>(bench.system->SubmittedCount());
    state.counters["culled"] = static_cast<double>(bench.system->CulledCount());
}
BENCHMARK(BM_WorldFrame480SpritesInShafts);

// A tap over 120 tap areas (miners, cabins, buttons), half of them under the point's column.
void BM_RaycastWorld120Colliders(benchmark::State& state) {
    WorldBench bench;
    for (int i = 0; i < 120; ++i) {
        GameObject& o = bench.world.CreateObject("tap");
        // Without a device there are no sprites to index, so an empty Sprite is used instead.
        o.AddComponent<SpriteRenderer>(bench.sprites.empty() ? Sprite{} : bench.sprites[0])
            .SetSortingOrder(i % 5);
        o.AddComponent<BoxCollider2D>(Vec2{1.0f, 1.0f});
        // Even i gives x 0 and odd i gives x 1, while y repeats every 20, so 20 places hold six
        // objects each. The place nearest the tap at (0.2, -2) is (0, -2), with objects 4, 24, 44,
        // 64, 84 and 104. These all have sorting order 4, so that order alone cannot separate
        // them.
        o.GetTransform().SetPosition({static_cast<float>(i % 2), -0.5f * static_cast<float>(i % 20), 0.0f});
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(Physics2D::RaycastWorld(bench.world, {0.2f, -2.0f}));
    }
}
BENCHMARK(BM_RaycastWorld120Colliders);

}  // namespace
