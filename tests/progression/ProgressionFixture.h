/*
 * Installs process-wide services that point at the fixture's own members, builds the world on top
 * of them and takes both down again after each test. SetUp first lets a test change the tables,
 * then loads them, then lets it change the save, and only then creates the world and loads "Init",
 * which fills the raw pointers to the controllers and doubles. Tests drive the result with
 * OpenMap, Frames and Tap and read what the doubles recorded.
 */
#pragma once

// The world map over the "Mine" scene as the game builds them, over the shipped design tables (or a copy
// of them a test changes): an "Init" scene with the game controller, the dialog registry, the expedition
// manager and recording doubles of the tutorial, sound, boost, research and video services, an injected
// clock and a scripted random source. Frames advance by 1/60 s.

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../mine/MineSceneFixture.h"
#include "core/services/INotificationScheduler.h"
#include "core/services/IResearchEffects.h"
#include "core/services/IRewardedVideoService.h"
#include "mine/MineFeatures.h"
#include "progression/ProgressionFeature.h"
#include "progression/expedition/ExpeditionManager.h"
#include "progression/worldmap/WorldMapController.h"
#include "progression/worldmap/WorldMapScene.h"
#include "ui/UiFeatures.h"

namespace deadrock::progressiontest {

using minetest::SoundDouble;
using minetest::TutorialDouble;

// Plays back scripted values, then falls back to a seeded source.
class ScriptedRandom : public engine::Random {
public:
    // Values are taken from the front, one per call, and returned as they are. The requested range
    // is not applied to them, so a test must script values that fit. Integers and floats have
    // separate queues.
    std::deque<float> floats;
    std::deque<int> ints;
    // The fixed seed makes unscripted draws repeat from run to run. Scripted draws do not advance
    // it.
    engine::StdRandom fallback{7};

    int Range(int minInclusive, int maxExclusive) override {
        if (ints.empty()) {
            return fallback.Range(minInclusive, maxExclusive);
        }
        const int value = ints.front();
        ints.pop_front();
        return value;
    }
    float Range(float minInclusive, float maxInclusive) override {
        if (floats.empty()) {
            return fallback.Range(minInclusive, maxInclusive);
        }
        const float value = floats.front();
        floats.pop_front();
        return value;
    }
};

// Keeps the mine index of each ad boost and otherwise answers as if no boost were active: a
// recorded boost does not change the multiplier of 1 or the remaining time of 0.
struct BoostRecorder : engine::Component, IIncomeBoostService {
    std::vector<int32_t> adBoosts;
    int64_t GetShortestBoostRemaining() const override { return 0; }
    double IncomeMultiplier() const override { return 1.0; }
    void AccrueBoostedIdleCash(bool) override {}
    void AddAdBoost(int32_t mineIndex) override { adBoosts.push_back(mineIndex); }
};

// The fields are the answers, so a test can change an effect while the world runs. It exists only
// if WithResearch() returns true.
struct ResearchDouble : engine::Component, IResearchEffects {
    double prestigeDiscount = 0.0;
    double idleCashMultiplier = 2.0;
    double boostMultiplier = 2.0;
    void ApplyEffectScales() override {}
    double PrestigeCostReduction() const override { return prestigeDiscount; }
    double GetIdleCashAdMultiplier() const override { return idleCashMultiplier; }
    double GetAdBoostMultiplier() const override { return boostMultiplier; }
};

// Stands in for a video that ends when the test says so: Show only stores the callback, and
// FinishAll runs it.
struct VideoDouble : engine::Component, IRewardedVideoService {
    bool ready = true;
    std::vector<std::function<void()>> pending;
    bool IsReady() const override { return ready; }
    // Accepts the call whatever ready says, and drops the second callback, so only a finished
    // video can be played out.
    bool Show(std::function<void()> onFinished, std::function<void()>) override {
        pending.push_back(std::move(onFinished));
        return true;
    }
    using IRewardedVideoService::Show;
    void FinishAll() {
        // The list is moved out before the calls: a callback that shows another video then appends
        // to a fresh list, which waits for the next FinishAll, instead of changing the vector
        // being looped over.
        auto calls = std::move(pending);
        pending.clear();
        for (auto& call : calls) {
            call();
        }
    }
};

// Only ScheduleNotification is recorded, without its text. Cancelling removes nothing, so the size
// counts each such call since the start of the test.
struct SchedulerDouble : engine::Component, INotificationScheduler {
    std::vector<std::pair<NotificationKind, int64_t>> scheduled;
    void ScheduleNotification(NotificationKind kind, int64_t when, std::optional<std::string>) override {
        scheduled.emplace_back(kind, when);
    }
    void CancelNotification(NotificationKind) override {}
    void ScheduleBarrierRemoved(int64_t, double) override {}
    void ScheduleExpeditionBoostAvailable(int64_t, double) override {}
    void ScheduleMineBoostExpired(int64_t) override {}
    void CancelAllNotifications() override {}
};

class ProgressionFixture : public ::testing::Test {
protected:
    // Sixty frames make one second of frame time. The injected clock is not moved by it.
    static constexpr double kStep = 1.0 / 60.0;

    // The virtual functions from here on are called from SetUp, not from a constructor, so
    // overrides in derived fixtures take effect.
    virtual void PrepareSave(SavegameData&) {}
    // A copy of the design tables for a test to change before the hub loads them; nothing: the shipped ones.
    virtual void PrepareTables(const std::filesystem::path&) {}
    // When this is false, research stays null; the same holds for WithVideos() and videos.
    virtual bool WithResearch() const { return false; }
    virtual bool WithVideos() const { return true; }
    virtual engine::Vec2 ScreenSize() const { return {1080.0f, 1920.0f}; }

    void SetUp() override {
        // SetLogSink hands back the sink it replaces, which TearDown needs to restore.
        sink_ = engine::SetLogSink(
            [this](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
        const engine::Vec2 size = ScreenSize();
        ScreenMetrics::Apply(static_cast<int>(size.x), static_cast<int>(size.y));
        clock.SetNow(engine::TicksFromUtc(2030, 3, 10, 12, 0, 0));
        engine::Clock::Install(&clock);
        engine::Random::Install(&random);
        engine::AnalyticsLogger::Install(&analytics);
        DataManager::Services services;
        services.preferences = &preferences;
        services.resourceRoot = DEADROCK_RESOURCE_DIR;
        // The process id and the test name keep tests that run side by side from sharing a folder;
        // a leftover of the same name is removed first.
        tables_ = std::filesystem::temp_directory_path() /
                  ("deadrock_progression_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(tables_);
        std::filesystem::create_directories(tables_);
        // Copying without the recursive option takes only the files directly in Data; a
        // subfolder's contents would not come along.
        std::filesystem::copy(std::filesystem::path(DEADROCK_RESOURCE_DIR) / "Data", tables_ / "Data");
        PrepareTables(tables_ / "Data");
        services.resourceRoot = tables_;
        DataManager::Install(DataManager::Create(services));
        SavegameData& save = DataManager::Instance().savegame;
        PrepareSave(save);
        world = std::make_unique<engine::World>();
        RegisterUiFeatures(*world);
        world->MakeCurrent();
        world->System<engine::UiSystem>().SetScreenSize(static_cast<int>(size.x), static_cast<int>(size.y));
        // The pointers to the doubles are set when this builder runs for "Init", so they are null
        // before that scene is loaded.
        world->Scenes().RegisterScene("Init", [this](engine::Scene& scene) {
            engine::GameObject& root = scene.CreateObject("GameController");
            root.AddComponent<GameController>();
            tutorial = &root.CreateChild("Tutorial").AddComponent<TutorialDouble>();
            boosts = &root.CreateChild("Boosts").AddComponent<BoostRecorder>();
            sound = &root.CreateChild("Sound").AddComponent<SoundDouble>();
            if (WithResearch()) {
                research = &root.CreateChild("Research").AddComponent<ResearchDouble>();
            }
            if (WithVideos()) {
                videos = &root.CreateChild("Videos").AddComponent<VideoDouble>();
            }
            scheduler = &root.CreateChild("Notifications").AddComponent<SchedulerDouble>();
            registry = &DialogController::CreateUnder(root);
            CreateProgressionServices(root);
        });
        RegisterProgressionFeature(*world);
        RegisterMineFeatures(*world);
        world->Scenes().RegisterScene("Mine", [](engine::Scene& scene) { MineScene::Build(scene); });
        world->Scenes().RegisterScene("WorldMap", [](engine::Scene& scene) { WorldMapScene::Build(scene); });
        // One plain object is enough here: a test can ask Loaded("LoadMine") whether the travel
        // began.
        world->Scenes().RegisterScene("LoadMine", [](engine::Scene& scene) { scene.CreateObject("Travel"); });
        world->Scenes().LoadScene("Init");
        eventSystem = &world->System<engine::EventSystem>();
        controller = GameController::Instance();
        ASSERT_NE(controller, nullptr);
        expeditions = dynamic_cast<ExpeditionManager*>(controller->ExpeditionManager());
        ASSERT_NE(expeditions, nullptr);
    }

    void TearDown() override {
        // The world goes first, while the services its components may use are still installed. The
        // installed pointers are cleared next, since they refer to members that die with the
        // fixture.
        world.reset();
        DataManager::Install(nullptr);
        engine::AnalyticsLogger::Install(nullptr);
        engine::Random::Install(nullptr);
        engine::Clock::Install(nullptr);
        ScreenMetrics::Reset();
        // The test's sink captures this, so a later log line would write into a destroyed fixture
        // if it stayed in place.
        engine::SetLogSink(sink_);
        // With an error code, a folder that cannot be removed does not throw and fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(tables_, ignored);
    }

    // The mine, then the map over it.
    void OpenMap(int frames = 3) {
        world->Scenes().LoadScene("Mine");
        Frames(3);
        // Additive loading keeps the mine scene underneath.
        world->Scenes().LoadScene("WorldMap", engine::LoadSceneMode::Additive);
        Frames(frames);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_NE(Map(), nullptr);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world->Tick(kStep);
        }
    }
    void Tap(float x, float y) {
        // Press and release share one point with no frame between them, so a tap cannot turn into
        // a drag.
        eventSystem->PointerDown(0, {x, y});
        eventSystem->PointerUp(0, {x, y});
    }
    WorldMapController* Map() const {
        return controller != nullptr ? dynamic_cast<WorldMapController*>(controller->WorldMapController())
                                     : nullptr;
    }
    SavegameData& Save() { return DataManager::Instance().savegame; }
    bool Loaded(std::string_view scene) const { return world->Scenes().GetSceneByName(scene) != nullptr; }
    size_t CountLogged(std::string_view text) const {
        size_t count = 0;
        for (const std::string& line : logged) {
            // Counts lines, not occurrences: a line that holds the text twice counts once.
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    // Owned mines 0 to count - 1 with one open shaft each.
    static void OwnMines(SavegameData& save, int32_t count) {
        save.mines.clear();
        for (int32_t g = 0; g < count; ++g) {
            MineSavegame mine;
            // Five mines to a continent: mine 6 becomes continent 1, index 1.
            mine.ContinentIndex = g / 5;
            mine.MineIndex = g % 5;
            mine.CorridorLevel = {1};
            mine.ElevatorLevel = 1;
            mine.GroundLevel = 1;
            save.mines.push_back(mine);
        }
        // The highest owned index, so 2 mines give 1 and a count of 0 gives -1.
        save.mineUnlocked = count - 1;
    }

    engine::FakeClock clock;
    ScriptedRandom random;
    engine::AnalyticsLoggerFake analytics;
    engine::MemoryPreferenceStore preferences;
    std::unique_ptr<engine::World> world;
    // This pointer and those below are borrowed from the world and dangle once TearDown has reset
    // it.
    engine::EventSystem* eventSystem = nullptr;
    GameController* controller = nullptr;
    TutorialDouble* tutorial = nullptr;
    BoostRecorder* boosts = nullptr;
    SoundDouble* sound = nullptr;
    ResearchDouble* research = nullptr;
    VideoDouble* videos = nullptr;
    SchedulerDouble* scheduler = nullptr;
    DialogController* registry = nullptr;
    ExpeditionManager* expeditions = nullptr;
    // Holds the lines since the start of SetUp, including those from loading the tables and
    // scenes.
    std::vector<std::string> logged;

private:
    engine::LogSink sink_;
    std::filesystem::path tables_;
};

}  // namespace deadrock::progressiontest
