/*
 * Times 1,000 endless moves in two ways: by calling the tweener's Step directly, and by ticking
 * the whole world that owns the tweener. Both benchmarks create their objects and tweens before
 * the timed loop, so setup is not counted. Both report 1,000 items per iteration, so the two
 * results can be compared per tween.
 */
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweener.h"

namespace {

constexpr int kTweens = 1000;
constexpr float kFrame = 1.0f / 60.0f;

// 1,000 objects, each with an endless back-and-forth move; one frame of tween stepping.
void BM_StepThousandMoveTweens(benchmark::State& state) {
    engine::World world;
    engine::Tweener& tweens = world.System<engine::Tweener>();
    for (int i = 0; i < kTweens; ++i) {
        engine::GameObject& object = world.CreateObject("Mover");
        object.GetTransform().SetLocalPosition(
            {static_cast<float>(i % 10), static_cast<float>(i / 10), 0.0f});
        // Durations run from 1.0 s to 1.999 s, so the tweens drift out of phase instead of all
        // turning round in the same frame. Object 35 starts at (5, 3), which is the target itself,
        // so its tween is stepped without moving it.
        tweens.LocalMove(object.GetTransform(), {5.0f, 3.0f, 0.0f}, 1.0f + 0.001f * i)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (auto _ : state) {
        tweens.Step(kFrame, kFrame);
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_StepThousandMoveTweens)->Unit(benchmark::kMicrosecond);

// The same inside whole frames of the world (its other work is near nothing here).
void BM_TickWorldWithThousandMoveTweens(benchmark::State& state) {
    engine::World world;
    engine::Tweener& tweens = world.System<engine::Tweener>();
    for (int i = 0; i < kTweens; ++i) {
        engine::GameObject& object = world.CreateObject("Mover");
        tweens.MoveX(object.GetTransform(), 5.0f, 0.5f + 0.001f * i).SetLoops(-1, engine::LoopType::Restart);
    }
    for (auto _ : state) {
        world.Tick(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TickWorldWithThousandMoveTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
