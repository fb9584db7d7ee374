#pragma once

// The presentation services as the game builds them in "Init" (controller, effect layer, popups, icons,
// toast) over the small test tables, with a recording sound service, a scripted random source, a HUD
// canvas for counters and an event system, stepped at 60 fps.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "core/controller/GameController.h"
#include "core/data/DataManager.h"
#include "engine/io/Log.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Resources.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/World.h"
#include "engine/time/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "support/GoldenPicture.h"
#include "ui/UiFeatures.h"
#include "ui/feedback/FlyingIconEffect.h"
#include "ui/feedback/ReceiveEffect.h"
#include "ui/feedback/ReceiveEffectService.h"
#include "ui/feedback/ToastMessage.h"

namespace deadrock::popuptest {

inline constexpr double kFrame = 1.0 / 60.0;

struct SoundDouble : engine::Component, ISoundService {
    std::vector<std::string> effects;
    void PlayEffect(const std::string& path) override { effects.push_back(path); }
    void PlayMusic(const std::string&) override {}
    int Count(const std::string& path) const {
        return static_cast<int>(std::count(effects.begin(), effects.end(), path));
    }
};

// Whole-number draws give a set value clamped into the range; real draws their lower bound.
class FixedRandom : public engine::Random {
public:
    int value = 0;
    int Range(int minInclusive, int maxExclusive) override {
        return maxExclusive <= minInclusive ? minInclusive
                                            : std::clamp(value, minInclusive, maxExclusive - 1);
    }
    float Range(float minInclusive, float) override { return minInclusive; }
};

class PopupFixture : public ::testing::Test {
protected:
    void SetUp() override {
        logSink_ = engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        engine::Resources::SetRoot(DEADROCK_RESOURCE_DIR);
        engine::Random::Install(&random);
        DataManager::Services services;
        services.preferences = &preferences_;
        services.resourceRoot = std::string(DEADROCK_TEST_DATA_DIR) + "/save_tables";
        DataManager::Install(DataManager::Create(services));
        world = std::make_unique<engine::World>();
        RegisterUiFeatures(*world);
        world->MakeCurrent();
        world->System<engine::UiSystem>().SetScreenSize(1080, 1920);
    }

    void TearDown() override {
        world.reset();
        device.reset();
        DataManager::Install(nullptr);
        engine::Random::Install(nullptr);
        engine::SetLogSink(logSink_);
    }

    // "Init" as the game builds it, with the sound service replaced by the recording double.
    void StartServices() {
        world->Scenes().RegisterScene("Init", [this](engine::Scene& scene) {
            engine::GameObject& root = scene.CreateObject("GameController");
            root.AddComponent<GameController>();
            sound = &root.CreateChild("Sound").AddComponent<SoundDouble>();
            popups = &ReceiveEffectService::Create(root);
            icons = FlyingIconEffect::Create(scene.GetWorld(), &root);
            toast = &ToastMessage::Create(root);
        });
        world->Scenes().LoadScene("Init");
        controller = GameController::Instance();
        ASSERT_NE(controller, nullptr);
        layer = popups->effectLayer.Get();
        ASSERT_NE(layer, nullptr);
        events = &world->System<engine::EventSystem>();
        hud = &world->CreateObject("Hud");
        hud->AddComponent<engine::Canvas>();
    }

    // A counter icon of the HUD, at a point given from the top-left corner of the screen.
    engine::GameObject& AddCounter(const std::string& tag, engine::Vec2 fromTopLeft,
                                   engine::GameObject* parent = nullptr) {
        engine::GameObject& counter = world->CreateObject(tag, parent ? parent : hud);
        counter.SetTag(tag);
        auto& rect = counter.AddComponent<engine::RectTransform>();
        if (parent == nullptr) {
            rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        }
        rect.anchoredPosition = {fromTopLeft.x, -fromTopLeft.y};
        rect.sizeDelta = {80.0f, 80.0f};
        return counter;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world->Tick(kFrame);
        }
    }
    void Advance(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

    // The live objects of that name right under `parent`.
    static int CountChildren(const engine::GameObject& parent, std::string_view name) {
        int count = 0;
        for (size_t i = 0; i < parent.ChildCount(); ++i) {
            const engine::GameObject* child = parent.GetChild(i);
            count += child->Name() == name && !child->IsDestroyPending() ? 1 : 0;
        }
        return count;
    }
    std::vector<ReceiveEffect*> OpenPopups() const {
        std::vector<ReceiveEffect*> open;
        for (ReceiveEffect* popup : world->FindObjectsOfType<ReceiveEffect>()) {
            if (!popup->GetGameObject().IsDestroyPending()) {
                open.push_back(popup);
            }
        }
        return open;
    }

    // Where an element's pivot is on the screen, in pixels.
    static engine::Vec2 ScreenPoint(engine::GameObject& object) {
        return object.GetComponent<engine::RectTransform>()->LocalToScreenPoint({0.0f, 0.0f});
    }

    // Draws the canvases at 1080 x 1920, writes the picture into the build folder and compares it with
    // the golden one in tests/data (DEADROCK_UPDATE_GOLDEN=1 takes the new picture as the golden).
    void ExpectPictureMatchesGolden(const std::string& name) {
        if (!device) {
            device = engine::RenderDevice::CreateOffscreen(1080, 1920);
        }
        ASSERT_NE(device, nullptr);
        device->Clear(engine::Color::FromBytes(40, 70, 90));
        engine::UiRenderer::Draw(*world, *device);
        const engine::PixelImage frame = device->ReadPixels();
        const std::filesystem::path actual =
            std::filesystem::path(DEADROCK_RESOURCE_DIR).parent_path() / (name + ".png");
        ASSERT_TRUE(device->SavePng(actual));
        testsupport::ExpectMatchesGolden(frame, actual, name + ".png");
    }

    FixedRandom random;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::RenderDevice> device;
    GameController* controller = nullptr;
    SoundDouble* sound = nullptr;
    ReceiveEffectService* popups = nullptr;
    FlyingIconEffect* icons = nullptr;
    ToastMessage* toast = nullptr;
    engine::GameObject* layer = nullptr;
    engine::GameObject* hud = nullptr;
    engine::EventSystem* events = nullptr;

private:
    engine::MemoryPreferenceStore preferences_;
    engine::LogSink logSink_;
};

}  // namespace deadrock::popuptest
