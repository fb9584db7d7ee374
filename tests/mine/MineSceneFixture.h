/*
 * Runs the mine without a window and gives tests direct access to its parts. SetUp installs the
 * global services, lets the test edit the save, then creates the world and loads "Init"; EnterMine
 * loads "Mine" on top of that state. The accessors go through the mine controller's and data
 * manager's instances, so those that reach scene objects work only after EnterMine. Time in the
 * world moves only when a test ticks it through Frames or Seconds. TearDown destroys the world
 * before it removes the services.
 */
#pragma once

// The "Mine" scene as the game builds it, over the shipped design tables: an "Init" scene with the game
// controller, the dialog registry and recording doubles of the tutorial, sound and boost services, an
// injected clock and random source, a recording analytics logger, and the event system for taps. Frames
// advance by 1/60 s. A test sets the savegame up (PrepareSave) before the controller builds its models.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/controller/GameController.h"
#include "core/data/DataManager.h"
#include "core/data/ScreenMetrics.h"
#include "core/services/IIdleCashOffer.h"
#include "economy/MineModel.h"
#include "engine/device/AnalyticsLogger.h"
#include "engine/device/AnalyticsLoggerFake.h"
#include "engine/io/Log.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Resources.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "mine/MineFeatures.h"
#include "mine/elevator/ElevatorCabin.h"
#include "mine/elevator/ElevatorController.h"
#include "mine/hud/WorldLabel.h"
#include "mine/scene/MineController.h"
#include "mine/scene/MineScene.h"
#include "mine/shafts/CorridorController.h"
#include "mine/shafts/CorridorWorker.h"
#include "mine/shafts/MineShaftColumn.h"
#include "mine/warehouse/GroundWorker.h"
#include "mine/warehouse/WarehouseController.h"
#include "ui/dialogs/DialogBase.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/DialogTemplates.h"
#include "ui/style/SortingLayers.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/widgets/CurrencyLabel.h"

namespace deadrock::minetest {

// Keeps the step numbers in call order and ignores everything else, so tests can ask which steps
// were requested without marks or arrows being drawn.
struct TutorialDouble : engine::Component, ITutorialService {
    std::vector<int32_t> shown;
    std::vector<int32_t> completed;
    void ShowStep(int32_t step, engine::Handle<engine::GameObject>, bool, float, bool, float,
                  engine::Vector3) override {
        shown.push_back(step);
    }
    void CompleteStep(int32_t step) override { completed.push_back(step); }
    void HideTutorialMarks() override {}
    void FlashButton(engine::Handle<engine::Component>) override {}
    void StopButtonFlash(engine::Handle<engine::Component>) override {}
    void FlashSprite(engine::Handle<engine::Component>) override {}
    void StopSpriteFlash(engine::Handle<engine::Component>) override {}
    void PlaceArrow(int32_t, engine::Handle<engine::GameObject>, bool, float) override {}
};

// Reports no running boost and a multiplier of 1, which leaves income as it is until a test
// changes the field.
struct BoostDouble : engine::Component, IIncomeBoostService {
    double multiplier = 1.0;
    int accruals = 0;
    int64_t GetShortestBoostRemaining() const override { return 0; }
    double IncomeMultiplier() const override { return multiplier; }
    void AccrueBoostedIdleCash(bool) override { ++accruals; }
    void AddAdBoost(int32_t) override {}
};

// Stores the paths in call order, repeats included, so a test can tell one sound from two.
struct SoundDouble : engine::Component, ISoundService {
    std::vector<std::string> effects;
    std::vector<std::string> music;
    void PlayEffect(const std::string& path) override { effects.push_back(path); }
    void PlayMusic(const std::string& path) override { music.push_back(path); }
};

// The idle-cash dialog as the offline-income offer reaches it.
class IdleCashProbe : public DialogBase, public IIdleCashOffer {
public:
    struct Offer {
        int64_t seconds = 0;
        double cash = 0.0;
        double bonus = 0.0;
    };
    std::vector<Offer> offers;
    // Holds the callback of the latest offer only. The probe does not call it, so a test has to
    // run it to play the part of the player accepting.
    std::function<void()> paid;
    void ShowIdleCash(int64_t seconds, double cash, double bonus, std::function<void()> onPaid) override {
        offers.push_back({seconds, cash, bonus});
        paid = std::move(onPaid);
    }
};

class MineSceneFixture : public ::testing::Test {
protected:
    static constexpr double kStep = 1.0 / 60.0;

    // Called after the data manager is installed but before the world exists, so an override may
    // change the save and nothing else: world, controller and the service pointers are still null.
    virtual void PrepareSave(SavegameData&) {}
    // Further service children of the game controller (found when it wakes).
    virtual void AddServices(engine::GameObject&) {}
    // Read in SetUp and again in EnterMine, so an override must give the same size both times or
    // the metrics and the camera disagree.
    virtual engine::Vec2 ScreenSize() const { return {1080.0f, 1920.0f}; }
    // With true the game's own tutorial replaces the recording double.
    virtual bool UsesRealTutorial() const { return false; }

    // The order matters. Clock, random source, analytics and preferences come before the data
    // manager, and the save is ready before any scene is built. The virtual hooks are called here
    // and not in a constructor, where a derived fixture's overrides would not be reached yet.
    void SetUp() override {
        // The sink captures this fixture, so the previous one is kept and put back in TearDown.
        sink_ = engine::SetLogSink(
            [this](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
        engine::Resources::SetRoot(DEADROCK_RESOURCE_DIR);
        const engine::Vec2 size = ScreenSize();
        ScreenMetrics::Apply(static_cast<int>(size.x), static_cast<int>(size.y));
        // A fixed start time keeps results independent of the machine's clock. The frame helpers
        // tick the world and do not set this clock, so a test about elapsed real time has to set
        // it itself.
        clock.SetNow(engine::TicksFromUtc(2030, 3, 10, 12, 0, 0));
        engine::Clock::Install(&clock);
        engine::Random::Install(&random);
        engine::AnalyticsLogger::Install(&analytics);
        DataManager::Services services;
        services.preferences = &preferences;
        services.resourceRoot = DEADROCK_RESOURCE_DIR;
        DataManager::Install(DataManager::Create(services));
        PrepareSave(DataManager::Instance().savegame);
        world = std::make_unique<engine::World>();
        world->MakeCurrent();
        // The game's layer table, as the app sets it: the mine sorts its art by these layers.
        world->System<engine::RenderSystem>().SetSortingLayers(
            std::vector<std::string>(kSortingLayers.begin(), kSortingLayers.end()));
        world->System<engine::UiSystem>().SetScreenSize(static_cast<int>(size.x), static_cast<int>(size.y));
        // Registered under the path that the dialog controller lists for this slot, so a request
        // for the idle-cash dialog builds the probe.
        world->RegisterTemplate(std::string(DialogController::InfoOf(DialogSlot::IdleCash).templatePath),
                                [](engine::GameObject& root) {
                                    root.AddComponent<IdleCashProbe>();
                                    DialogTemplates::BuildFrame(root);
                                });
        // Only stores the builder; it runs inside LoadScene("Init") below. The double pointers are
        // null until then.
        world->Scenes().RegisterScene("Init", [this](engine::Scene& scene) {
            engine::GameObject& root = scene.CreateObject("GameController");
            root.AddComponent<GameController>();
            // Exactly one of the two tutorial pointers is set. A test that switches to the real
            // tutorial must not touch the double, which stays null.
            if (UsesRealTutorial()) {
                realTutorial = &TutorialManager::CreateUnder(root);
            } else {
                tutorial = &root.CreateChild("Tutorial").AddComponent<TutorialDouble>();
            }
            boosts = &root.CreateChild("Boosts").AddComponent<BoostDouble>();
            sound = &root.CreateChild("Sound").AddComponent<SoundDouble>();
            registry = &DialogController::CreateUnder(root);
            AddServices(root);
        });
        RegisterMineFeatures(*world);
        world->Scenes().RegisterScene("Mine", [](engine::Scene& scene) { MineScene::Build(scene); });
        world->Scenes().LoadScene("Init");
        eventSystem = &world->System<engine::EventSystem>();
        controller = GameController::Instance();
        // A fatal failure in SetUp makes the test body be skipped, so no test runs with a null
        // controller. TearDown still runs.
        ASSERT_NE(controller, nullptr);
    }

    // The world goes first, while the services its components may use are still installed. The
    // services are then cleared because they point at members of this fixture, which is about to
    // be destroyed.
    void TearDown() override {
        world.reset();
        DataManager::Install(nullptr);
        engine::AnalyticsLogger::Install(nullptr);
        engine::Random::Install(nullptr);
        engine::Clock::Install(nullptr);
        ScreenMetrics::Reset();
        engine::SetLogSink(sink_);
    }

    // Loads the mine and lets a saved mine unfold.
    void EnterMine(int frames = 5) {
        world->Scenes().LoadScene("Mine");
        // The render system tells the camera the screen's size every frame in the game.
        const engine::Vec2 size = ScreenSize();
        // Comes after the load, which creates the camera, and before the first tick, so that
        // objects placed by screen position see the right size from the start.
        Camera().SetScreenSize(static_cast<int>(size.x), static_cast<int>(size.y));
        Frames(frames);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world->Tick(kStep);
        }
    }
    // Adding 0.5 rounds to the nearest frame, since the division can land just below a whole
    // number. 0.45 s gives 27 frames and not 26.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kStep + 0.5)); }

    SavegameData& Save() { return DataManager::Instance().savegame; }
    MineSavegame& Mine() { return *DataManager::Instance().CurrentMine(); }
    MineController& Controller() { return *MineController::Instance(); }
    MineShaftColumn& Column() { return *Controller().shaftColumn.Get(); }
    // Shafts are numbered from 1. A number that has no shaft yet, or 0, makes at() throw instead
    // of reading outside the list.
    CorridorController& Shaft(int number) {
        return *Column().shafts.at(static_cast<size_t>(number - 1)).Get();
    }
    ElevatorController& Elevator() { return *Controller().elevator.Get(); }
    WarehouseController& Warehouse() { return *Controller().warehouse.Get(); }
    MineModel& Model() { return *Controller().Model(); }
    engine::CameraComponent& Camera() { return *Controller().mineCamera.Get(); }

    // Where a world point shows on the screen, in pixels from the top-left.
    engine::Vec2 ScreenOf(const engine::Vector3& world) { return Camera().WorldToScreen({world.x, world.y}); }
    // A tap (down and up) on the screen point of a world point.
    void TapWorld(const engine::Vector3& point) {
        const engine::Vec2 screen = ScreenOf(point);
        eventSystem->PointerDown(0, screen);
        eventSystem->PointerUp(0, screen);
    }
    // A tap on a collider's object, a little above its origin (characters stand on it).
    void TapObject(engine::GameObject& object, float up = 0.5f) {
        engine::Vector3 point = object.GetTransform().Position();
        point.y += up;
        TapWorld(point);
    }
    // Counts the lines that contain the text, so a line holding it twice counts once.
    // CountEffects, in contrast, wants the whole path to match.
    size_t CountLogged(std::string_view text) const {
        size_t count = 0;
        for (const std::string& line : logged) {
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    size_t CountEffects(std::string_view path) const {
        return static_cast<size_t>(
            std::count(sound->effects.begin(), sound->effects.end(), std::string(path)));
    }

    // The services are installed by address, so they must outlive the world. Being declared before
    // it, they are also destroyed after it.
    engine::FakeClock clock;
    // The fixed seed makes random choices repeat from run to run.
    engine::StdRandom random{20301};
    engine::AnalyticsLoggerFake analytics;
    engine::MemoryPreferenceStore preferences;
    std::unique_ptr<engine::World> world;
    // This pointer and those below refer to objects owned by the world and dangle once it is
    // reset.
    engine::EventSystem* eventSystem = nullptr;
    GameController* controller = nullptr;
    TutorialDouble* tutorial = nullptr;
    TutorialManager* realTutorial = nullptr;
    BoostDouble* boosts = nullptr;
    SoundDouble* sound = nullptr;
    DialogController* registry = nullptr;
    std::vector<std::string> logged;

private:
    engine::LogSink sink_;
};

}  // namespace deadrock::minetest
