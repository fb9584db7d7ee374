/*
 * Builds a running world around the tutorial and gives tests short calls to drive it. SetUp
 * installs the data, registers the dialog template and both scenes, and loads "Init" before
 * "Stage"; Request and Complete then pass steps to the tutorial, Frames, Seconds and SpeakThrough
 * move time on, and the query methods read back arrows, focus and log lines. Nothing moves between
 * calls unless a helper ticks the world. The raw pointers refer to objects the world owns, so they
 * hold only between SetUp and TearDown, and the stage ones are set anew each time "Stage" loads.
 */
#pragma once

// The tutorial as the game makes it in "Init" (under the controller, beside the dialog registry), over
// the small test tables, with stand-in targets: a "Stage" scene with the main camera (and a recording
// stand-in of the mine view's scroll switch), scene targets and a HUD canvas with screen targets, and a
// stand-in dialog with a buy and a close button. Frames advance by a set step (1/60 s by default).

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/controller/GameController.h"
#include "core/data/DataManager.h"
#include "core/data/ScreenMetrics.h"
#include "core/services/IMineViewScroll.h"
#include "engine/io/Log.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Resources.h"
#include "engine/render/CameraComponent.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "ui/dialogs/DialogBase.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/DialogTemplates.h"
#include "ui/tutorial/TutorialManager.h"

namespace deadrock::tutorialtest {

// The mine view's scroll switch: records the switch and moves the camera at once when asked.
struct ScrollDouble : engine::Component, IMineViewScroll {
    bool enabled = true;
    // The heights asked for, oldest first; empty as long as the tutorial had no need to move the
    // view.
    std::vector<float> scrolledTo;
    void SetScrollingEnabled(bool on) override { enabled = on; }
    bool ScrollingEnabled() const override { return enabled; }
    // Only y changes. The camera keeps its x and its depth and ends up level with the height asked
    // for.
    void ScrollToShow(float worldY) override {
        scrolledTo.push_back(worldY);
        engine::Vector3 position = GetTransform().Position();
        position.y = worldY;
        GetTransform().SetPosition(position);
    }
};

// A dialog with a buy button and a close button, standing in for the upgrade and managers dialogs.
class StandInDialog : public DialogBase {
public:
    // Both handles are filled by the template registered in SetUp.
    engine::Handle<engine::GameObject> buyButton;
    engine::Handle<engine::GameObject> closeButton;
};

class TutorialFixture : public ::testing::Test {
protected:
    // Length of one frame in seconds. Seconds works out its frame count from it, so a test may
    // change it and keep its waits.
    double step = 1.0 / 60.0;

    void SetUp() override {
        // SetLogSink hands back the sink in use until now, which is kept for TearDown. The new one
        // captures this fixture and so must not outlive it.
        logSink_ = engine::SetLogSink(
            [this](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
        engine::Resources::SetRoot(DEADROCK_RESOURCE_DIR);
        // The same 1080 by 1920 also goes to the UI system and the camera. If one differed, screen
        // points from the camera and from the canvas would no longer match.
        ScreenMetrics::Apply(1080, 1920);
        DataManager::Services services;
        // Preferences stay in memory, so a test neither reads nor leaves settings on the machine.
        services.preferences = &preferences_;
        services.resourceRoot = std::string(DEADROCK_TEST_DATA_DIR) + "/save_tables";
        DataManager::Install(DataManager::Create(services));
        world = std::make_unique<engine::World>();
        world->MakeCurrent();
        world->System<engine::UiSystem>().SetScreenSize(1080, 1920);
        world->RegisterTemplate(std::string(DialogController::InfoOf(DialogSlot::ShaftUpgrade).templatePath),
                                [](engine::GameObject& root) {
                                    auto& dialog = root.AddComponent<StandInDialog>();
                                    DialogTemplates::BuildFrame(root);
                                    dialog.buyButton = engine::Handle<engine::GameObject>(
                                        &AddElement(root, "BuyButton", {540.0f, 700.0f}, {300.0f, 120.0f}));
                                    dialog.closeButton = engine::Handle<engine::GameObject>(&AddElement(
                                        root, "CloseButton", {900.0f, 1500.0f}, {100.0f, 100.0f}));
                                });
        // Registering only stores the function. It runs on LoadScene, so registry and tutorial
        // stay null until "Init" is loaded below.
        world->Scenes().RegisterScene("Init", [this](engine::Scene& scene) {
            engine::GameObject& root = scene.CreateObject("GameController");
            root.AddComponent<GameController>();
            registry = &DialogController::CreateUnder(root);
            tutorial = &TutorialManager::CreateUnder(root);
        });
        world->Scenes().RegisterScene("Stage", [this](engine::Scene& scene) { BuildStage(scene); });
        // "Init" comes first because it makes the controller with the registry and the tutorial,
        // which must live on when "Stage" replaces it.
        world->Scenes().LoadScene("Init");
        eventSystem = &world->System<engine::EventSystem>();
        world->Scenes().LoadScene("Stage");
        Frames(1);
        // A failed ASSERT in SetUp keeps the test body from running with a null or foreign
        // tutorial.
        ASSERT_NE(GameController::Instance(), nullptr);
        ASSERT_EQ(GameController::Instance()->TutorialManager(), tutorial);
    }

    void TearDown() override {
        // The world goes first, while the data and screen metrics are still in place for
        // components that use them as they are destroyed. The log sink goes back last, so lines
        // written on the way down still reach this fixture.
        world.reset();
        DataManager::Install(nullptr);
        ScreenMetrics::Reset();
        engine::SetLogSink(logSink_);
    }

    // An element placed by its centre, in pixels from the top-left of the reference screen.
    static engine::GameObject& AddElement(engine::GameObject& parent, const std::string& name,
                                          engine::Vec2 fromTopLeft, engine::Vec2 size) {
        engine::GameObject& object = parent.CreateChild(name);
        auto& rect = object.AddComponent<engine::RectTransform>();
        // Both anchors sit on the parent's top-left corner, where y grows upwards, so the distance
        // from the top is negated: {990, 620} becomes an anchored position of (990, -620).
        rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rect.anchoredPosition = {fromTopLeft.x, -fromTopLeft.y};
        rect.sizeDelta = size;
        return object;
    }

    // Runs on every load of "Stage", so a test that loads it again gets pointers to the new
    // objects and must not keep the old ones.
    void BuildStage(engine::Scene& scene) {
        engine::GameObject& cameraObject = scene.CreateObject("MainCamera");
        cameraObject.SetTag("MainCamera");
        camera = &cameraObject.AddComponent<engine::CameraComponent>();
        camera->SetScreenSize(1080, 1920);
        scroll = &cameraObject.AddComponent<ScrollDouble>();
        miner = &scene.CreateObject("Miner");
        miner->GetTransform().SetPosition({-1.5f, 1.11f, 0.0f});
        deepMiner = &scene.CreateObject("DeepMiner");
        // Far enough down that the tutorial has to scroll before it can mark this target.
        deepMiner->GetTransform().SetPosition({-1.5f, -40.0f, 0.0f});
        engine::GameObject& hud = scene.CreateObject("Hud");
        hud.AddComponent<engine::Canvas>();
        shopButton = &AddElement(hud, "ShopButton", {990.0f, 620.0f}, {140.0f, 140.0f});
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world->Tick(step);
        }
    }
    // Rounds to the nearest frame: 0.5 s at 1/60 s gives 30. Plain truncation could lose a frame
    // when the division comes out just under a whole number.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / step + 0.5)); }

    // Taps the speech box until its speech is over (at most 20 taps).
    void SpeakThrough() {
        // Each round waits 0.3 s, 18 frames at the default step, and then taps. Whether the speech
        // still runs is asked again after the wait, as it may have ended meanwhile. The limit
        // keeps a stuck speech from hanging the test; the caller's checks then fail instead.
        for (int i = 0; i < 20 && tutorial->IsSpeaking(); ++i) {
            Seconds(0.3);
            if (TutorialSpeechBox* box = tutorial->speechBox.Get();
                box != nullptr && tutorial->IsSpeaking()) {
                box->OnTap();
            }
        }
        // One more frame for the marks to be placed and moved to their target. For a step without
        // text this is all the method does.
        Frames(1);
    }

    void Request(TutorialStep which, engine::GameObject* target, bool isUi, float height = 1.0f,
                 bool speech = true, float focusScale = 1.2f, engine::Vector3 offset = {}) {
        // The target goes in as a handle rather than a pointer, which lets the tutorial notice
        // that it was destroyed.
        tutorial->ShowStep(StepNumber(which), engine::Handle<engine::GameObject>(target), isUi, height,
                           speech, focusScale, offset);
    }
    void Complete(TutorialStep which) { tutorial->CompleteStep(StepNumber(which)); }

    StandInDialog& OpenDialog() {
        auto* dialog = dynamic_cast<StandInDialog*>(registry->GetShaftUpgradeDialog());
        EXPECT_NE(dialog, nullptr);
        dialog->Show();
        Frames(1);
        return *dialog;
    }

    // Counts lines, not occurrences, and matches any part of a line: "Tut 1" would also count a
    // line with "Tut 14".
    size_t CountLogged(std::string_view text) const {
        return static_cast<size_t>(
            std::count_if(logged.begin(), logged.end(),
                          [text](const std::string& line) { return line.find(text) != std::string::npos; }));
    }
    // An arrow under an inactive parent counts as hidden, even if it is itself switched on.
    bool WorldArrowShown() const { return tutorial->worldArrow->GetGameObject().ActiveInHierarchy(); }
    bool UiArrowShown() const { return tutorial->uiArrow->GetGameObject().ActiveInHierarchy(); }
    bool FocusShown() const { return tutorial->focus->IsShown(); }
    SavegameData& Save() { return DataManager::Instance().savegame; }
    // Uses the camera's position at the moment of the call, so a point taken before the view moved
    // is out of date.
    engine::Vec2 ScreenOf(const engine::GameObject& object) const {
        const engine::Vector3 p = object.GetTransform().Position();
        return camera->WorldToScreen({p.x, p.y});
    }

    // Owns the scenes and everything the pointers below refer to.
    std::unique_ptr<engine::World> world;
    TutorialManager* tutorial = nullptr;
    DialogController* registry = nullptr;
    engine::EventSystem* eventSystem = nullptr;
    engine::CameraComponent* camera = nullptr;
    ScrollDouble* scroll = nullptr;
    engine::GameObject* miner = nullptr;
    engine::GameObject* deepMiner = nullptr;
    engine::GameObject* shopButton = nullptr;
    // Every line logged since SetUp, whatever its level.
    std::vector<std::string> logged;

private:
    // The data services hold a pointer to this store, so it has to live until TearDown has
    // uninstalled the data.
    engine::MemoryPreferenceStore preferences_;
    // The sink that was in use before this fixture, not the recording one.
    engine::LogSink logSink_;
};

}  // namespace deadrock::tutorialtest
