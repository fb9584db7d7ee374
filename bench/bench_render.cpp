// Per-frame costs of the drawing layer: building a frame's draw list and re-laying a label whose
// amount changed.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/io/Resources.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteSheets.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextPainter.h"

namespace {

using namespace engine;

// Members are destroyed in reverse order, so the texture, sheets and font go before the device
// they were made with. Keep the device first.
struct Scene {
    std::unique_ptr<RenderDevice> device;
    std::shared_ptr<Font> font;
    std::unique_ptr<SpriteSheets> sheets;
    std::shared_ptr<Texture> texture;

    Scene() {
        Resources::SetRoot(DEADROCK_RESOURCE_DIR);
        device = RenderDevice::CreateOffscreen(1080, 1920);
        // May come back null when the resources were not built; each benchmark tests it and skips.
        font = Font::Load(*device);
        sheets = std::make_unique<SpriteSheets>(device->Textures());
        // A plain opaque white image stands in for artwork. All bits set means white at full alpha
        // whatever the channel order. The surface can be freed once the texture has been made from
        // it.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, 0xFFFFFFFFu);
        texture = Texture::FromSurface(device->Handle(), surface, "bench", device->Lifetime());
        SDL_FreeSurface(surface);
        // The sheet and sprite names must match the sprite tags in the labels below. The parse
        // result is dereferenced directly, so the literal has to stay valid.
        sheets->Register(
            "sprites1",
            *SpriteAtlas::Parse(R"({"sprites": {"button_coin": {"x": 0, "y": 0, "w": 64, "h": 64}}})",
                                "sprites1", texture));
    }
};

Scene& SharedScene() {
    // Built on the first call and kept until the program exits. The library may call a benchmark
    // function several times while it settles on an iteration count, and this way the font and
    // device are loaded once for all of them.
    static Scene scene;
    return scene;
}

void BM_DrawListBuild500Sprites200Texts(benchmark::State& state) {
    Scene& scene = SharedScene();
    if (!scene.font) {
        state.SkipWithError("game font missing: build the resources target");
        return;
    }
    // Eight tiles of 32 pixels lie side by side across the 256-pixel texture, the last starting at
    // x = 224, so the sprites differ in region but share one texture.
    std::vector<Sprite> sprites;
    for (int i = 0; i < 8; ++i) {
        sprites.emplace_back(scene.texture, RectF{static_cast<float>(i * 32), 0, 32, 32});
    }
    TextStyle style;
    style.fontSize = 40.0f;
    style.outlineWidth = 2.0f;
    // The layouts are made once, ahead of the timing, so the loop measures placing finished text
    // and not laying it out. For i = 23 the label reads 23.3K after its icon.
    std::vector<TextLayout> labels;
    for (int i = 0; i < 200; ++i) {
        labels.push_back(TextLayout::Build(
            RichText::Parse(fmt::format("<sprite=\"sprites1\" name=\"button_coin\"> {}.{}K", i, i % 10)),
            *scene.font, style, 300.0f, 60.0f, scene.sheets.get()));
    }
    // The right-hand factor applies first: world units become pixels at 100 to the unit, then the
    // y axis is flipped over the 1920-pixel height.
    const Affine2D camera = Affine2D::FlipY(1920.0f) * Affine2D::Scale({100.0f, 100.0f});
    DrawList list;
    // Storage is reserved before the loop and the list is only cleared per frame, which keeps
    // buffer growth out of the timing up to these sizes.
    list.Reserve(1200, 20000, 30000);
    for (auto _ : state) {
        list.Clear();
        for (int i = 0; i < 500; ++i) {
            // For i = 437 the sprite stands at x = 7, y = 17.2, turned by 77 degrees, with sort
            // key {2, 12} and tile 5. The mixed keys mean the insertion order is not the drawing
            // order.
            const Affine2D m = camera * Affine2D::TRS({(i % 10) * 1.0f, (i / 10) * 0.4f},
                                                      static_cast<float>(i % 360), {1, 1});
            list.AddSprite({i % 3, i % 17}, sprites[static_cast<size_t>(i) % sprites.size()], m);
        }
        // The first key is 5 where the sprites use 0 to 2, so the two groups do not share a
        // sorting layer.
        for (int i = 0; i < 200; ++i) {
            TextPainter::Add(list, {5, i % 4}, labels[static_cast<size_t>(i)], {0, 0, 300, 60},
                             Affine2D::Translation({10.0f, 1900.0f - i * 9.0f}));
        }
        // Asking for the order inside the loop makes the sorting part of the measured frame.
        benchmark::DoNotOptimize(list.SortedOrder().data());
    }
    // The list is cleared at the start of each frame, so both counters describe the last frame and
    // not a total.
    state.counters["items"] = static_cast<double>(list.ItemCount());
    state.counters["vertices"] = static_cast<double>(list.Mesh().vertices.size());
}
BENCHMARK(BM_DrawListBuild500Sprites200Texts)->Unit(benchmark::kMicrosecond);

// The worst case for a label: its text differs on each pass, so no earlier layout can serve.
void BM_ChangedCurrencyLabelLayout(benchmark::State& state) {
    Scene& scene = SharedScene();
    if (!scene.font) {
        state.SkipWithError("game font missing: build the resources target");
        return;
    }
    TextBlock block(scene.font, scene.sheets.get());
    TextStyle style;
    style.fontSize = 48.0f;
    style.outlineWidth = 3.0f;
    style.alignH = TextAlignH::Center;
    style.alignV = TextAlignV::Middle;
    block.SetStyle(style);
    block.SetBoxSize(400.0f, 80.0f);
    int amount = 0;
    for (auto _ : state) {
        // The amount is split into whole and two-digit parts: 5 gives 0.05M and 1234 gives 12.34M.
        // The padding keeps 0.05 and 0.5 apart. The formatting is timed too.
        block.SetText(
            fmt::format("<sprite=\"sprites1\" name=\"button_coin\"> {}.{:02}M", amount / 100, amount % 100));
        // The layout is asked for in the loop, so one that is built only on demand is still
        // counted.
        benchmark::DoNotOptimize(block.Layout().Glyphs().data());
        ++amount;
    }
    // Set beside the iteration count, this tells whether the changing text really caused a rebuild
    // per pass; the next benchmark reports the same counter for a fixed text.
    state.counters["layouts"] = static_cast<double>(block.LayoutBuilds());
}
BENCHMARK(BM_ChangedCurrencyLabelLayout)->Unit(benchmark::kMicrosecond);

// The counterpart of the benchmark above: the same string is set again each time, so it shows what
// a label costs when nothing changed.
void BM_UnchangedLabelLayout(benchmark::State& state) {
    Scene& scene = SharedScene();
    if (!scene.font) {
        state.SkipWithError("game font missing: build the resources target");
        return;
    }
    TextBlock block(scene.font, scene.sheets.get());
    block.SetBoxSize(400.0f, 80.0f);
    for (auto _ : state) {
        block.SetText("<sprite=\"sprites1\" name=\"button_coin\"> 12.34M");
        benchmark::DoNotOptimize(block.Layout().Glyphs().data());
    }
    state.counters["layouts"] = static_cast<double>(block.LayoutBuilds());
}
BENCHMARK(BM_UnchangedLabelLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
