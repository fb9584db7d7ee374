/*
 * Gives reward tests a small running game. SetUp installs the log sink, clock and data manager,
 * which are global, and then loads a scene that creates the services. Tests act through Tap,
 * Frames and the fake devices and read results from Save, Mine and the captured log. TearDown
 * destroys the world before it uninstalls what the world relies on.
 */
#pragma once

// The reward services as "Init" builds them (controller, dialogs, income boosts, the video gateway over a
// scripted video device) on the packaged tables, a fake clock, a log capture and an event system, stepped
// at 60 fps.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/controller/GameController.h"
#include "core/data/DataManager.h"
#include "core/data/ScreenMetrics.h"
#include "engine/device/RewardedVideoDeviceFake.h"
#include "engine/io/Log.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Resources.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "rewards/RewardsFeature.h"
#include "rewards/boosts/IncomeBoostManager.h"
#include "rewards/video/RewardedVideoController.h"
#include "ui/dialogs/DialogController.h"

namespace deadrock::rewardstest {

inline constexpr double kFrame = 1.0 / 60.0;
// Clock and savegame times are integer ticks, so tests can add these constants to Now() without
// rounding.
inline constexpr int64_t kSecond = engine::kTicksPerSecond;
inline constexpr int64_t kHour = 3600 * kSecond;

class RewardsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The previous sink is kept for TearDown. The new one captures this fixture, so it must
        // not stay installed after the test.
        sink_ = engine::SetLogSink(
            [this](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
        ScreenMetrics::Apply(1080, 1920);
        engine::Resources::SetRoot(DEADROCK_RESOURCE_DIR);
        // The time is set before the clock is installed, so the data manager and scene built below
        // start at a fixed moment.
        clock.SetNow(engine::TicksFromUtc(2030, 3, 10, 12, 0, 0));
        engine::Clock::Install(&clock);
        DataManager::Services services;
        services.preferences = &preferences;
        services.resourceRoot = DEADROCK_RESOURCE_DIR;
        DataManager::Install(DataManager::Create(services));
        world = std::make_unique<engine::World>();
        world->MakeCurrent();
        world->System<engine::UiSystem>().SetScreenSize(1080, 1920);
        // Registration and the scene builder both have to be in place before LoadScene runs.
        RegisterRewardsFeature(*world);
        world->Scenes().RegisterScene("Init", [this](engine::Scene& scene) {
            engine::GameObject& root = scene.CreateObject("GameController");
            root.AddComponent<GameController>();
            dialogs = &DialogController::CreateUnder(root);
            boosts = &root.CreateChild("IncomeBoostManager").AddComponent<IncomeBoostManager>();
            videos =
                &root.CreateChild("RewardedVideoController").AddComponent<RewardedVideoController>(&device);
            BuildMoreServices(root);
        });
        world->Scenes().LoadScene("Init");
        eventSystem = &world->System<engine::EventSystem>();
        controller = GameController::Instance();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so tests can use
        // controller unchecked.
        ASSERT_NE(controller, nullptr);
    }

    void TearDown() override {
        // Components are destroyed while the data manager, clock and sink are still there for them
        // to use. It also leaves the service pointers below dangling.
        world.reset();
        DataManager::Install(nullptr);
        engine::Clock::Install(nullptr);
        ScreenMetrics::Reset();
        engine::SetLogSink(sink_);
    }

    // Hook for derived fixtures. It runs while "Init" is being built: dialogs, boosts and videos
    // are set, but eventSystem and controller are assigned only after LoadScene returns.
    virtual void BuildMoreServices(engine::GameObject&) {}

    // Frames(60) advances the world by one second; a larger step covers more time in fewer ticks.
    // The helper itself does not set clock.
    void Frames(int count, double step = kFrame) {
        for (int i = 0; i < count; ++i) {
            world->Tick(step);
        }
    }
    SavegameData& Save() { return DataManager::Instance().savegame; }
    // Needs a current mine in the save, since the pointer is dereferenced unchecked.
    MineSavegame& Mine() { return *DataManager::Instance().CurrentMine(); }
    int64_t Now() const { return clock.NowTicks(); }
    // Counts matching lines, not occurrences: a line holding the text twice adds one.
    size_t CountLogged(std::string_view text) const {
        size_t count = 0;
        for (const std::string& line : logged) {
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    // Press and release hit the same point with no frame between, so anything that needs a tick
    // shows only after Frames.
    void Tap(float x, float y) {
        eventSystem->PointerDown(0, {x, y});
        eventSystem->PointerUp(0, {x, y});
    }

    // clock, preferences and device are handed out by address, so they are declared before world
    // and outlive it.
    engine::FakeClock clock;
    engine::MemoryPreferenceStore preferences;
    engine::RewardedVideoDeviceFake device;
    std::unique_ptr<engine::World> world;
    GameController* controller = nullptr;
    IncomeBoostManager* boosts = nullptr;
    DialogController* dialogs = nullptr;
    RewardedVideoController* videos = nullptr;
    engine::EventSystem* eventSystem = nullptr;
    std::vector<std::string> logged;

private:
    engine::LogSink sink_;
};

}  // namespace deadrock::rewardstest
