// The small runtime components: the scene-reload key, the diagnostic logger and the worker-thread
// start task.
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/runtime/AsyncStartStub.h"
#include "core/runtime/PrimeDigitLogger.h"
#include "core/runtime/ReloadSceneKey.h"
#include "engine/io/Log.h"
#include "engine/scene/World.h"

namespace deadrock {
namespace {

class RuntimeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        previousSink_ =
            engine::SetLogSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override { engine::SetLogSink(previousSink_); }

    std::vector<std::string> lines;

private:
    engine::LogSink previousSink_;
};

TEST_F(RuntimeFixture, ReloadKeyLoadsTheActiveSceneAgainAlone) {
    engine::World world;
    auto pressed = std::make_shared<std::vector<SDL_Keycode>>();  // keys that went down this frame
    int builds = 0;
    world.Scenes().RegisterScene("Workbench", [&builds, pressed](engine::Scene& scene) {
        ++builds;
        scene.CreateObject("Reload").AddComponent<ReloadSceneKey>([pressed](SDL_Keycode key) {
            for (SDL_Keycode down : *pressed) {
                if (down == key) {
                    return true;
                }
            }
            return false;
        });
    });
    world.Scenes().RegisterScene("Other", [](engine::Scene& scene) { scene.CreateObject("Other"); });
    world.Scenes().LoadScene("Other");
    world.Scenes().LoadScene("Workbench", engine::LoadSceneMode::Additive);
    world.Scenes().SetActiveScene(*world.Scenes().GetSceneAt(world.Scenes().SceneCount() - 1));
    world.Tick(1.0 / 60.0);
    ASSERT_EQ(builds, 1);

    struct Step {
        std::vector<SDL_Keycode> keys;
        int builds;
    };
    const Step steps[] = {
        {{}, 1},       {{SDLK_t}, 1},  // another key
        {{SDLK_r}, 2}, {{}, 2},       {{SDLK_a, SDLK_r}, 3},
    };
    for (const Step& step : steps) {
        *pressed = step.keys;
        world.Tick(1.0 / 60.0);
        pressed->clear();
        world.Tick(1.0 / 60.0);  // the reload happens once per press
        EXPECT_EQ(builds, step.builds);
    }
    // Single mode: the other scene is gone and the reloaded one is the only one.
    ASSERT_EQ(world.Scenes().SceneCount(), 1u);
    EXPECT_EQ(world.Scenes().GetSceneAt(0)->Name(), "Workbench");
    EXPECT_EQ(world.FindObjectByName("Other"), nullptr);
}

TEST_F(RuntimeFixture, PrimeDigitLoggerLogsTheNumbersOnStart) {
    const std::vector<int> expected = {22, 23, 25, 27, 32, 33, 35, 37, 52, 53, 55, 57, 72, 73, 75, 77};
    EXPECT_EQ(PrimeDigitLogger::Numbers(), expected);

    engine::World world;
    world.CreateObject("Logger").AddComponent<PrimeDigitLogger>();
    EXPECT_TRUE(lines.empty()) << "nothing before it starts";
    world.Tick(1.0 / 60.0);
    world.Tick(1.0 / 60.0);  // once only
    std::vector<std::string> expectedLines;
    for (int n : expected) {
        expectedLines.push_back(std::to_string(n));
    }
    EXPECT_EQ(lines, expectedLines);
}

TEST_F(RuntimeFixture, AsyncStartStubWaitsWithoutBlocking) {
    engine::World world;
    AsyncStartStub& stub = world.CreateObject("Async").AddComponent<AsyncStartStub>();
    EXPECT_FALSE(stub.IsFinished());
    world.Tick(1.0 / 60.0);  // starts the task; the frame returns without waiting for it
    // Frames go on while the worker runs; on a loaded machine the worker may need real time to be
    // scheduled, so each frame also gives it a millisecond (up to five seconds in all).
    for (int frame = 0; frame < 5000 && !stub.IsFinished(); ++frame) {
        world.Tick(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(stub.IsFinished());
}

TEST_F(RuntimeFixture, AsyncStartStubCanGoBeforeItsTaskIsAwaited) {
    // Destroyed in the frame it started: the pending wait ends with it, and nothing dangles.
    engine::World world;
    engine::GameObject& object = world.CreateObject("Async");
    object.AddComponent<AsyncStartStub>();
    world.Tick(1.0 / 60.0);
    object.Destroy();
    world.Tick(1.0 / 60.0);
    EXPECT_EQ(world.FindObjectByName("Async"), nullptr);
}

}  // namespace
}  // namespace deadrock
