/*
 * Builds a whole game world around each dialog test and lets the test drive it tick by tick. SetUp
 * keeps an order: log sink, journal and data tables come first, then the world, then the scene,
 * whose builder fills sound and registry while it loads. A test registers probe templates, fetches
 * dialogs through the registry and reads what they noted in journal or what the sink put in
 * logged. TearDown drops the world before the data, the journal and the sink, so that no dialog is
 * left alive without them.
 */
#pragma once

// A running "Init" scene for the dialog tests: the game controller with the dialog registry and a
// recording sound service as its children, over the small test tables, and probe dialogs whose
// templates a test registers as it needs them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/controller/GameController.h"
#include "core/data/DataManager.h"
#include "engine/io/Log.h"
#include "engine/io/PreferenceStore.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "ui/UiFeatures.h"
#include "ui/dialogs/DialogBase.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/DialogTemplates.h"

namespace deadrock::dialogtest {

struct SoundRecorder : engine::Component, ISoundService {
    std::vector<std::string> effects;
    void PlayEffect(const std::string& path) override { effects.push_back(path); }
    void PlayMusic(const std::string&) override {}
};

// A dialog that notes its creation and closes in a shared journal, with a settable overshoot and an
// optional extra close step (as the game's dialogs that extend Close have).
class ProbeDialog : public DialogBase {
public:
    // Static, because a template builder makes the dialogs and passes them no arguments. It points
    // into the running fixture and is null outside it.
    static inline std::vector<std::string>* journal = nullptr;

    float overshoot = 0.05f;
    int closes = 0;
    std::function<void()> extraClose;

    float GetPopOvershoot() const override { return overshoot; }
    void Close() override {
        // The journal entry comes before extraClose, so whatever that step makes or closes is
        // noted after this dialog.
        DialogBase::Close();
        ++closes;
        if (journal != nullptr) {
            journal->push_back("close " + GetGameObject().Name());
        }
        if (extraClose) {
            extraClose();
        }
    }

protected:
    void Awake() override {
        DialogBase::Awake();
        if (journal != nullptr) {
            journal->push_back("made " + GetGameObject().Name());
        }
    }
};

class AreaProbeDialog : public ProbeDialog, public DialogController::AreaDialog {
public:
    int32_t areaKind = 0;
    void SetAreaKind(AreaKind kind) override { areaKind = static_cast<int32_t>(kind); }
};

class ShopProbeDialog : public ProbeDialog, public DialogController::RefreshableDialog {
public:
    int refreshes = 0;
    void RefreshItems() override { ++refreshes; }
};

template <class T>
engine::World::TemplateBuilder ProbeTemplate() {
    return [](engine::GameObject& root) {
        root.AddComponent<T>();
        DialogTemplates::BuildFrame(root);
    };
}

class DialogFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this, so TearDown has to put the previous one back before the fixture
        // is gone.
        previousSink_ = engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
            if (level >= engine::LogLevel::Warning) {
                logged.emplace_back(line);
            }
        });
        ProbeDialog::journal = &journal;
        DataManager::Services services;
        services.preferences = &preferences_;
        services.resourceRoot = std::string(DEADROCK_TEST_DATA_DIR) + "/save_tables";
        DataManager::Install(DataManager::Create(services));
        world = std::make_unique<engine::World>();
        RegisterUiFeatures(*world);
        world->MakeCurrent();
        world->System<engine::UiSystem>().SetScreenSize(1080, 1920);
        world->Scenes().RegisterScene("Init", [this](engine::Scene& scene) {
            engine::GameObject& root = scene.CreateObject("GameController");
            root.AddComponent<GameController>();
            sound = &root.CreateChild("Sound").AddComponent<SoundRecorder>();
            registry = &DialogController::CreateUnder(root);
        });
        world->Scenes().LoadScene("Init");
        events = &world->System<engine::EventSystem>();
        controller = GameController::Instance();
        ASSERT_NE(controller, nullptr);
        ASSERT_EQ(controller->DialogController(), registry);
    }

    void TearDown() override {
        world.reset();
        DataManager::Install(nullptr);
        ProbeDialog::journal = nullptr;
        engine::SetLogSink(previousSink_);
    }

    void Frames(int count, double step = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) {
            world->Tick(step);
        }
    }
    void Seconds(double seconds, double step = 1.0 / 240.0) {
        // Adding 0.5 rounds to the nearest count, since the cast cuts off: 0.6 s over 1/60 s may
        // come out just under 36, which would give 35 frames.
        Frames(static_cast<int>(seconds / step + 0.5), step);
    }

    template <class T = ProbeDialog>
    void RegisterProbe(DialogSlot slot) {
        world->RegisterTemplate(std::string(DialogController::InfoOf(slot).templatePath), ProbeTemplate<T>());
    }
    template <class T = ProbeDialog>
    T* Probe(DialogSlot slot) {
        // Get makes the dialog if need be, so this can create one. The result is null when the
        // template is missing and also when the dialog is of another class than T.
        return dynamic_cast<T*>(registry->Get(slot));
    }

    // A tap (down and up) at a screen point, y down.
    void Tap(engine::Vec2 screenPoint) {
        // Lays out first, so that the tap meets things where they are now and not where the last
        // tick left them.
        world->System<engine::UiSystem>().UpdateLayout(*world, true);
        events->PointerDown(0, screenPoint);
        events->PointerUp(0, screenPoint);
    }

    std::unique_ptr<engine::World> world;
    // This pointer and the three after it refer to things the world holds, so they are good from
    // SetUp until TearDown resets it.
    engine::EventSystem* events = nullptr;
    GameController* controller = nullptr;
    DialogController* registry = nullptr;
    SoundRecorder* sound = nullptr;
    std::vector<std::string> journal;
    std::vector<std::string> logged;

private:
    engine::MemoryPreferenceStore preferences_;
    engine::LogSink previousSink_;
};

}  // namespace deadrock::dialogtest
