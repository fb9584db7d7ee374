// A busy mine's characters: 200 shipped miners in mixed skins and animations, each frame advanced,
// posed and turned into a draw list (not flushed), as the world pass does it.
#include <array>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/io/Resources.h"
#include "engine/math/Affine2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonDataCache.h"

namespace {

// Also reported as a counter, so the frame time can be divided into a cost per miner.
constexpr int kMiners = 200;

void BM_MinersUpdateAndDraw(benchmark::State& state) {
    engine::Resources::SetRoot(DEADROCK_RESOURCE_DIR);
    // Both are fetched before the null check, so a missing skeleton or a missing renderer ends the
    // benchmark with one message before anything is built.
    auto data = engine::SkeletonDataCache::Get("Skeletons/Miner");
    auto device = engine::RenderDevice::CreateOffscreen(1080, 1920);
    if (!data || !device) {
        state.SkipWithError("no miner skeleton or no off-screen renderer");
        return;
    }
    // Ten skins against six animations, both picked by the miner's index, give 30 different pairs
    // before the pattern repeats. Miner 13 wears "common4" and starts with "smash".
    static constexpr std::array<const char*, 10> kSkins{
        "common1", "common2", "common3", "common4", "rare1", "rare2", "rare3", "epic1", "epic2", "legendary"};
    static constexpr std::array<const char*, 6> kAnimations{"walk", "smash", "walk_bag",
                                                            "dig",  "idle",  "drill"};
    engine::World world;
    int events = 0;
    for (int i = 0; i < kMiners; ++i) {
        // Miner 199 lands in column 199 % 7 = 3 and row 199 / 7 = 28, so at x = 3 * 1.2 - 4 = -0.4
        // and y = -28 * 3.3 = -92.4.
        engine::GameObject& object = world.CreateObject(fmt::format("Miner{}", i));
        // Thirty shafts of a few miners each, spread over a tall mine.
        object.GetTransform().SetLocalPosition(
            {static_cast<float>(i % 7) * 1.2f - 4.0f, -static_cast<float>(i / 7) * 3.3f, 0.0f});
        auto& miner = object.AddComponent<engine::SkeletonAnimation>(data);
        miner.GetSkeleton().SetSkin(kSkins[i % kSkins.size()]);
        miner.GetSkeleton().SetFlipX(i % 2 == 0);
        auto& animation = miner.GetAnimationState();
        animation.SetAnimation(0, kAnimations[i % kAnimations.size()], true);
        animation.Update(static_cast<float>(i) * 0.037f);  // spread the phases
        // Subscribed after the phase-spreading Update, so events fired inside that call are not
        // counted. The handler holds a reference to the local counter, which has to outlive every
        // Tick below.
        animation.eventFired.Add(
            [&events](int, const std::string&, const engine::SkeletonEvent&) { ++events; });
    }
    engine::DrawList list;
    // One world unit is 100 pixels with y flipped, and the offset (540, 960) is the middle of the
    // 1080 x 1920 target.
    const engine::Affine2D toScreen =
        engine::Affine2D::Translation({540.0f, 960.0f}) * engine::Affine2D::Scale({100.0f, -100.0f});
    int frame = 0;
    for (auto _ : state) {
        // Every so often a miner moves on to the next step of its trip, so some frames blend.
        if (frame % 30 == 0) {
            // Counts only objects that have a SkeletonAnimation: the test for null comes first, so
            // i++ is not reached for the others.
            int i = 0;
            world.VisitObjects(false, [&](engine::GameObject& object) {
                if (auto* miner = object.GetComponent<engine::SkeletonAnimation>();
                    miner && (i++ + frame) % 11 == 0) {
                    auto& animation = miner->GetAnimationState();
                    // By now i is already one past the chosen miner. In frame 30 the first match
                    // is miner 3, as (3 + 30) % 11 is 0; with i = 4 it gets animation (4 + 30 /
                    // 30) % 6 = 5, "drill".
                    animation.SetAnimation(0, kAnimations[(i + frame / 30) % kAnimations.size()], true);
                }
                return true;
            });
        }
        world.Tick(1.0 / 60.0);
        // The list is emptied before it is filled, not after: without this it would grow with
        // every iteration, and clearing it last would leave the counters below with nothing to
        // read.
        list.Clear();
        engine::SkeletonAnimation::DrawAll(world, engine::SkeletonDrawSpace::World, list, toScreen,
                                           device->Textures());
        benchmark::DoNotOptimize(list.ItemCount());
        ++frame;
    }
    // The draw counters describe the last frame only, while the events add up over the whole run
    // and so rise with the number of iterations.
    state.counters["miners"] = kMiners;
    state.counters["draw_items"] = static_cast<double>(list.ItemCount());
    state.counters["vertices"] = static_cast<double>(list.Mesh().vertices.size());
    state.counters["events"] = static_cast<double>(events);
}
BENCHMARK(BM_MinersUpdateAndDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
