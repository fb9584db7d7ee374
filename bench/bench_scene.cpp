#include <benchmark/benchmark.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace {

class Trivial : public engine::Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
    void LateUpdate() override { benchmark::DoNotOptimize(updates); }
};

// One frame of a scene of 2,000 objects (100 roots of 20 objects, two levels deep) carrying 10,000
// components with trivial Update and LateUpdate.
void BM_TickTenThousandComponents(benchmark::State& state) {
    engine::World world;
    constexpr int kRoots = 100;
    constexpr int kGroupsPerRoot = 3;
    constexpr int kLeavesPerGroup = 5;  // with one extra child: 20 objects per root
    int objects = 0;
    for (int r = 0; r < kRoots; ++r) {
        engine::GameObject& root = world.CreateObject("Root");
        ++objects;
        for (int g = 0; g < kGroupsPerRoot; ++g) {
            engine::GameObject& group = root.CreateChild("Group");
            ++objects;
            for (int l = 0; l < kLeavesPerGroup; ++l) {
                group.CreateChild("Leaf");
                ++objects;
            }
        }
        root.CreateChild("Extra");
        ++objects;
    }
    world.VisitObjects(true, [](engine::GameObject& object) {
        for (int c = 0; c < 5; ++c) {
            object.AddComponent<Trivial>();
        }
        return true;
    });
    world.Tick(1.0 / 60.0);  // the Starts
    for (auto _ : state) {
        world.Tick(1.0 / 60.0);
    }
    state.counters["objects"] = objects;
    state.counters["components"] = static_cast<double>(objects * 5);
}
BENCHMARK(BM_TickTenThousandComponents)->Unit(benchmark::kMicrosecond);

}  // namespace
