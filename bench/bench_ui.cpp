// Per-frame cost of the interface: one frame of a dialog-like screen with about 200 widgets (component
// updates, the layout pass and building the draw list, without the rasteriser), the same over a world of
// 500 sprites through the render system, and the hit test a pointer move costs.
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/io/Resources.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace engine;

constexpr const char* kCommon = "Images/UI/Common/";

// The screen shared by the benchmarks below. Without a device the constructor returns before Build
// and leaves canvas, events and counter null, so a benchmark must test device before it uses them.
struct UiBench {
    World world;
    std::unique_ptr<RenderDevice> device;
    GameObject* canvas = nullptr;
    EventSystem* events = nullptr;
    Text* counter = nullptr;
    int widgets = 0;

    UiBench() {
        Resources::SetRoot(DEADROCK_RESOURCE_DIR);
        device = RenderDevice::CreateOffscreen(1080, 1920);
        if (!device) {
            return;
        }
        world.System<engine::UiSystem>().Attach(*device);
        canvas = &world.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        events = &world.System<EventSystem>();
        Build();
    }

    // Every widget is made through here, so the count adds up by itself: 7 for the backdrop,
    // window, title, close button and counter, 2 for the view and its content, 36 x 5 = 180 in the
    // rows and 11 for the icon grid, 200 in all. The canvas is not counted.
    RectTransform& Element(GameObject* parent, Vec2 position, Vec2 size) {
        GameObject& object = world.CreateObject("w", parent);
        auto& rect = object.AddComponent<RectTransform>();
        rect.anchoredPosition = position;
        rect.sizeDelta = size;
        ++widgets;
        return rect;
    }
    Image& Picture(GameObject* parent, const std::string& path, Vec2 position, Vec2 size,
                   bool sliced = false) {
        Image& image = Element(parent, position, size).GetGameObject().AddComponent<Image>();
        image.SetSprite(path);
        if (sliced) {
            // With a border of 32 on each side the corners keep their size while the middle
            // stretches, so the same panel picture serves an 840 x 120 row and the 880 x 1000
            // view.
            image.type = Image::Type::Sliced;
            image.SetBorder({32, 32, 32, 32});
        }
        return image;
    }
    Text& Label(GameObject* parent, const std::string& text, float size) {
        RectTransform& rect = Element(parent, {0, 0}, {0, 0});
        rect.StretchToParent();
        auto& label = rect.GetGameObject().AddComponent<Text>();
        label.SetText(text);
        label.fontSize = size;
        label.outlineWidth = 3;
        label.alignH = TextAlignH::Center;
        label.alignV = TextAlignV::Middle;
        return label;
    }

    void Build() {
        Image& dim = Element(canvas, {0, 0}, {0, 0}).GetGameObject().AddComponent<Image>();
        dim.GetRectTransform()->StretchToParent();
        dim.color = {0, 0, 0, 0.3f};
        Picture(canvas, std::string(kCommon) + "window", {0, 0}, {960, 1500}, true);
        Image& ribbon = Picture(canvas, std::string(kCommon) + "header_ribbon", {0, 700}, {800, 150}, true);
        Label(&ribbon.GetGameObject(), "MANAGERS", 64);
        Picture(canvas, std::string(kCommon) + "close_button", {430, 690}, {110, 110})
            .GetGameObject()
            .AddComponent<Button>();
        counter = &Label(&Element(canvas, {0, 590}, {800, 80}).GetGameObject(), "0", 44);

        // The list: 36 rows of five widgets in a masked scroll view.
        Image& view = Picture(canvas, std::string(kCommon) + "panel", {0, -150}, {880, 1000}, true);
        view.GetGameObject().AddComponent<RectMask>();
        auto& scroll = view.GetGameObject().AddComponent<ScrollRect>();
        scroll.horizontal = false;
        // The width is fixed at 860; the height starts at 0 and is left to the ContentSizeFitter
        // below. With rows 120 high and gaps of 10, 36 rows need 4320 + 350 = 4670 against a view
        // of 1000, so the greater part of the list lies outside the mask.
        RectTransform& content = Element(&view.GetGameObject(), {0, 0}, {860, 0});
        // Anchors and pivot all sit at the top centre, so the content grows downwards as its
        // height changes and the first row stays at the top of the view.
        content.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        content.pivot = {0.5f, 1.0f};
        auto& list = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
        list.spacing = 10;
        list.childAlignment = TextAnchor::UpperCenter;
        content.GetGameObject().AddComponent<ContentSizeFitter>().verticalFit =
            ContentSizeFitter::FitMode::PreferredSize;
        scroll.content = &content;
        for (int i = 0; i < 36; ++i) {
            Image& row =
                Picture(&content.GetGameObject(), std::string(kCommon) + "panel", {0, 0}, {840, 120}, true);
            Picture(&row.GetGameObject(), "Images/UI/Icons/chest" + std::to_string(i % 4 + 1), {-340, 0},
                    {90, 90});
            Label(&Element(&row.GetGameObject(), {-60, 0}, {400, 80}).GetGameObject(),
                  fmt::format("Manager {}", i), 40);
            Image& buy = Picture(&row.GetGameObject(), std::string(kCommon) + "button_green", {290, 0},
                                 {220, 90}, true);
            buy.GetGameObject().AddComponent<Button>();
        }
        // A grid of icons under the list.
        RectTransform& grid = Element(canvas, {0, -720}, {860, 120});
        auto& layout = grid.GetGameObject().AddComponent<GridLayoutGroup>();
        layout.cellSize = {80, 80};
        layout.constraint = GridLayoutGroup::Constraint::FixedRowCount;
        layout.constraintCount = 1;
        for (int i = 0; i < 10; ++i) {
            Picture(&grid.GetGameObject(), "Images/UI/Icons/bolt", {0, 0}, {80, 80});
        }
        // One frame runs before any timing, so the first update of the new components is not
        // charged to a benchmark.
        world.Tick(1.0 / 60.0);
    }
};

void BM_UiDialogFrame200Widgets(benchmark::State& state) {
    UiBench bench;
    // The device test has to come first: without a device, counter is null and the loop would
    // dereference it. The font is needed because the cost of laying out text is part of what is
    // measured.
    if (!bench.device || !bench.world.System<engine::UiSystem>().GetFont()) {
        state.SkipWithError("no software renderer or game font: build the resources target");
        return;
    }
    DrawList list;
    // Reserved once and reused through Clear, so the loop does not start each frame with a new,
    // unreserved list.
    list.Reserve(1200, 20000, 30000);
    int amount = 0;
    for (auto _ : state) {
        // The string differs from the one before on each pass, so the counter's old layout cannot
        // simply be kept: 123 gives 12.3K, 124 gives 12.4K.
        bench.counter->SetText(fmt::format("{}.{}K", amount / 10, amount % 10));
        ++amount;
        bench.world.Tick(1.0 / 60.0);  // updates; the layout pass runs once in this frame's drawing
        list.Clear();
        UiRenderer::Build(bench.world, list, *bench.device);
        benchmark::DoNotOptimize(list.SortedOrder().data());
    }
    state.counters["widgets"] = bench.widgets;
    state.counters["items"] = static_cast<double>(list.ItemCount());
}
BENCHMARK(BM_UiDialogFrame200Widgets)->Unit(benchmark::kMicrosecond);

void BM_UiDialogOver500Sprites(benchmark::State& state) {
    UiBench bench;
    if (!bench.device || !bench.world.System<engine::UiSystem>().GetFont()) {
        state.SkipWithError("no software renderer or game font: build the resources target");
        return;
    }
    RenderSystem* system = &bench.world.System<RenderSystem>();
    system->Attach(*bench.device);
    bench.world.CreateObject("Main Camera")
        .AddComponent<CameraComponent>()
        .GetGameObject()
        .SetTag("MainCamera");
    // One 256 x 64 strip holds four 64 x 64 tiles. A pixel with all bits set is opaque white
    // whatever the channel order.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 256, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, 0xFFFFFFFFu);
    auto texture = Texture::FromSurface(bench.device->Handle(), surface, "bench", bench.device->Lifetime());
    SDL_FreeSurface(surface);
    for (int i = 0; i < 500; ++i) {
        // The tile starts at x 0, 64, 128 or 192, so sprite 6 uses x 128. All 500 sprites share
        // the one texture.
        auto& sprite = bench.world.CreateObject("s").AddComponent<SpriteRenderer>(
            Sprite(texture, RectF{static_cast<float>(i % 4 * 64), 0, 64, 64}));
        // A grid of 20 columns by 25 rows, x from -5 to 4.5 and y from 9 down to -7.8. Sprite 45
        // is column 5 of row 2, at (-2.5, 7.6).
        sprite.GetTransform().SetPosition(
            {-5.0f + 0.5f * static_cast<float>(i % 20), 9.0f - 0.7f * static_cast<float>(i / 20), 0.0f});
        // Seven orders cycle through the sprites, so the draw order differs from the creation
        // order and the sort has real work to do.
        sprite.SetSortingOrder(i % 7);
    }
    // Hooks the interface into the render system, which is why the loop below has no
    // UiRenderer::Build call of its own.
    UiRenderer::InstallOverlay(*system);
    int amount = 0;
    for (auto _ : state) {
        bench.counter->SetText(fmt::format("{}.{}K", amount / 10, amount % 10));
        ++amount;
        bench.world.Tick(1.0 / 60.0);
        system->BuildFrame();
        benchmark::DoNotOptimize(system->WorldList().SortedOrder().data());
    }
    state.counters["widgets"] = bench.widgets;
    state.counters["sprites"] = static_cast<double>(system->SubmittedCount());
}
BENCHMARK(BM_UiDialogOver500Sprites)->Unit(benchmark::kMicrosecond);

void BM_UiPointerMoveHitTest(benchmark::State& state) {
    UiBench bench;
    if (!bench.device) {
        state.SkipWithError("no software renderer");
        return;
    }
    float y = 600.0f;
    for (auto _ : state) {
        // The point moves by 3 a pass so that the tests cover different places: 603 first, on up
        // to 1503, then back to 600. The world is not ticked here, so only the raycast is timed.
        y = y > 1500.0f ? 600.0f : y + 3.0f;
        benchmark::DoNotOptimize(bench.events->RaycastAll({700.0f, y}).size());
    }
}
BENCHMARK(BM_UiPointerMoveHitTest)->Unit(benchmark::kMicrosecond);

}  // namespace
