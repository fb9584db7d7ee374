// The tutorial's frame and request costs: a frame with a line typing and a focus following a moving scene
// target; a frame with nothing shown, against the same world without the tutorial; and a request of a
// speaking step with the layout of its first line. Updates only, no rasteriser.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "core/controller/GameController.h"
#include "core/data/DataManager.h"
#include "core/data/ScreenMetrics.h"
#include "engine/io/Log.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Resources.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"
#include "ui/dialogs/DialogController.h"
#include "ui/tutorial/TutorialManager.h"

namespace deadrock {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct TutorialBench {
    engine::MemoryPreferenceStore preferences;
    engine::LogSink sink;
    std::unique_ptr<engine::RenderDevice> device;
    std::unique_ptr<engine::World> world;
    TutorialManager* tutorial = nullptr;
    engine::GameObject* target = nullptr;

    explicit TutorialBench(bool withTutorial) {
        sink = engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        engine::Resources::SetRoot(DEADROCK_RESOURCE_DIR);
        ScreenMetrics::Apply(1080, 1920);
        DataManager::Services services;
        services.preferences = &preferences;
        services.resourceRoot = DEADROCK_RESOURCE_DIR;
        DataManager::Install(DataManager::Create(services));
        world = std::make_unique<engine::World>();
        world->MakeCurrent();
        // A device gives the interface its font, so text layout is the real one.
        device = engine::RenderDevice::CreateOffscreen(1080, 1920);
        if (device) {
            world->System<engine::UiSystem>().Attach(*device);
        }
        world->System<engine::UiSystem>().SetScreenSize(1080, 1920);
        world->Scenes().RegisterScene("Init", [this, withTutorial](engine::Scene& scene) {
            engine::GameObject& root = scene.CreateObject("GameController");
            root.AddComponent<GameController>();
            DialogController::CreateUnder(root);
            if (withTutorial) {
                tutorial = &TutorialManager::CreateUnder(root);
            }
        });
        world->Scenes().RegisterScene("Stage", [this](engine::Scene& scene) {
            engine::GameObject& camera = scene.CreateObject("MainCamera");
            camera.SetTag("MainCamera");
            camera.AddComponent<engine::CameraComponent>().SetScreenSize(1080, 1920);
            target = &scene.CreateObject("Miner");
            target->GetTransform().SetPosition({-1.5f, 1.1f, 0.0f});
        });
        world->Scenes().LoadScene("Init");
        world->Scenes().LoadScene("Stage");
        Frames(2);
    }
    ~TutorialBench() {
        world.reset();
        device.reset();
        DataManager::Install(nullptr);
        ScreenMetrics::Reset();
        engine::SetLogSink(sink);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world->Tick(kFrame);
        }
    }
};

const std::string kLongLine(400, 'a');

void BM_TutorialFrameTypingAndFollowing(benchmark::State& state) {
    TutorialBench bench(true);
    TutorialManager& tutorial = *bench.tutorial;
    // Step 5 has no text: marks at once, so the focus follows while the box types a long line.
    tutorial.ShowStep(StepNumber(TutorialStep::BuyShaftLevel),
                      engine::Handle<engine::GameObject>(bench.target), false, 1.0f, true, 1.2f, {});
    bench.Frames(30);
    TutorialSpeechBox& box = *tutorial.speechBox.Get();
    box.Show({kLongLine, kLongLine, kLongLine}, nullptr);
    bench.Frames(15);
    float x = -1.5f;
    for (auto _ : state) {
        x = x > 3.0f ? -3.0f : x + 0.01f;
        bench.target->GetTransform().SetPosition({x, 1.1f, 0.0f});
        bench.world->Tick(kFrame);
        if (!box.typing) {
            state.PauseTiming();
            box.Show({kLongLine, kLongLine, kLongLine}, nullptr);
            bench.Frames(15);
            state.ResumeTiming();
        }
    }
    state.counters["focus"] = tutorial.focus->IsShown() ? 1 : 0;
}
BENCHMARK(BM_TutorialFrameTypingAndFollowing);

void BM_FrameNothingShown(benchmark::State& state) {
    TutorialBench bench(state.range(0) != 0);
    for (auto _ : state) {
        bench.world->Tick(kFrame);
    }
}
// 1: with the idle tutorial; 0: the same world without it (the difference is the tutorial's share).
BENCHMARK(BM_FrameNothingShown)->Arg(1)->Arg(0);

void BM_ShowStepSpeakingWithLayout(benchmark::State& state) {
    TutorialBench bench(true);
    TutorialManager& tutorial = *bench.tutorial;
    const int32_t step = StepNumber(TutorialStep::TapShaftLevel);
    const std::string line = TutorialManager::LinesOf(step)[0];
    int glyphs = 0;
    for (auto _ : state) {
        tutorial.ShowStep(step, engine::Handle<engine::GameObject>(bench.target), false, 1.0f, true, 1.2f,
                          {});
        engine::Text& text = *tutorial.speechBox->text.Get();
        text.SetText(line);
        benchmark::DoNotOptimize(text.EnsureLayout());
        glyphs = text.VisibleCharacterCount();
        state.PauseTiming();
        // Drop the step (its target goes away for a frame) so that the next request speaks again.
        bench.target->SetActive(false);
        bench.Frames(1);
        bench.target->SetActive(true);
        text.SetText("");
        bench.Frames(1);
        state.ResumeTiming();
    }
    state.counters["characters"] = glyphs;
}
BENCHMARK(BM_ShowStepSpeakingWithLayout);

}  // namespace
}  // namespace deadrock
