#pragma once

// A running game in miniature for the buttons: the data hub over small tables, a controller with the
// real sound service on a recording audio backend, a screen canvas with an event system, a main camera
// for world taps, all stepped at a chosen frame rate.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/controller/GameController.h"
#include "core/data/DataManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/io/Log.h"
#include "engine/io/PreferenceStore.h"
#include "engine/render/CameraComponent.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "ui/UiFeatures.h"
#include "ui/sound/SoundManager.h"

namespace deadrock::buttontest {

inline constexpr const char* kClick = "Audios/Effect/click";
inline constexpr double kFrame = 1.0 / 60.0;

class ButtonFixture : public ::testing::Test {
protected:
    void SetUp() override {
        previousSink_ = engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        DataManager::Services services;
        services.preferences = &preferences_;
        services.resourceRoot = std::string(DEADROCK_TEST_DATA_DIR) + "/save_tables";
        DataManager::Install(DataManager::Create(services));
        backend = std::make_shared<engine::RecordingAudioBackend>();
        previousBackend_ = engine::Audio::SetBackend(backend);

        world = std::make_unique<engine::World>();

        RegisterUiFeatures(*world);
        world->MakeCurrent();
        world->System<engine::UiSystem>().SetScreenSize(1080, 1920);
        // The controller finds its services among its children when it is created.
        engine::GameObject& root = world->CreateObject("GameController");
        sound = &root.CreateChild("Sound").AddComponent<SoundManager>();
        controller = &root.AddComponent<GameController>();

        engine::GameObject& cameraObject = world->CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.AddComponent<engine::CameraComponent>();
        canvasObject = &world->CreateObject("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        events = &world->System<engine::EventSystem>();
        Frames(1);
        backend->ClearCalls();
    }

    void TearDown() override {
        world.reset();
        engine::Audio::SetBackend(previousBackend_);
        DataManager::Install(nullptr);
        engine::SetLogSink(previousSink_);
    }

    // An element of the canvas (or of `parent`), placed from the canvas centre, y up.
    engine::RectTransform& Element(const std::string& name, engine::Vec2 position, engine::Vec2 size,
                                   engine::GameObject* parent = nullptr) {
        engine::GameObject& object = world->CreateObject(name, parent ? parent : canvasObject);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.anchoredPosition = position;
        rect.sizeDelta = size;
        return rect;
    }
    engine::Image& Panel(const std::string& name, engine::Vec2 position, engine::Vec2 size,
                         engine::GameObject* parent = nullptr) {
        return Element(name, position, size, parent).GetGameObject().AddComponent<engine::Image>();
    }

    void Frames(int count, double step = kFrame) {
        for (int i = 0; i < count; ++i) {
            world->Tick(step);
        }
    }
    void Seconds(double seconds, double step = kFrame) {
        Frames(static_cast<int>(seconds / step + 0.5), step);
    }

    // Screen pixels of a canvas point given from the canvas centre (y up), and of a world point seen by
    // the main camera at the origin (100 pixels a unit).
    static engine::Vec2 Screen(float x, float y) { return {540.0f + x, 960.0f - y}; }
    static engine::Vec2 WorldScreen(float x, float y) { return {540.0f + 100.0f * x, 960.0f - 100.0f * y}; }

    void Tap(engine::Vec2 at) {
        events->PointerDown(0, at);
        events->PointerUp(0, at);
    }

    // How many clicks were heard so far.
    size_t ClicksHeard() const {
        size_t heard = 0;
        for (const auto& call : backend->calls) {
            if (call.kind == engine::RecordingAudioBackend::CallKind::PlayEffect && call.path == kClick) {
                ++heard;
            }
        }
        return heard;
    }

public:
    std::shared_ptr<engine::RecordingAudioBackend> backend;
    std::unique_ptr<engine::World> world;
    SoundManager* sound = nullptr;
    GameController* controller = nullptr;
    engine::GameObject* canvasObject = nullptr;
    engine::EventSystem* events = nullptr;

private:
    engine::MemoryPreferenceStore preferences_;
    engine::LogSink previousSink_;
    std::shared_ptr<engine::AudioBackend> previousBackend_;
};

}  // namespace deadrock::buttontest
