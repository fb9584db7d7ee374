#include "app/FirstScreen.h"

#include <string>

#include "app/DesktopGameServices.h"
#include "app/GameScenes.h"
#include "core/controller/GameController.h"
#include "core/data/DataManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/platform/App.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"

namespace deadrock {

bool FirstScreen::OnStart(engine::App& app) {
    app_ = &app;

    auto fontPath = engine::Resources::Find("Fonts/Game", {".ttf"});
    if (!fontPath) {
        engine::LogError("the game's font Fonts/Game.ttf is missing from {}", app.ResourceDir().string());
        return false;
    }
    // Sound plays through the mixer in a window; a headless run stays silent.
    if (!app.IsHeadless()) {
        engine::Audio::SetBackend(std::make_shared<engine::MixerAudioBackend>());
    }
    StartGame(app);
    return true;
}

void FirstScreen::StartGame(engine::App& app) {
    world_ = std::make_unique<engine::World>();
    preferences_ = std::make_unique<engine::FilePreferenceStore>(app.SaveDir());
    cloud_ = std::make_unique<engine::FolderCloudStore>(app.SaveDir() / "cloud");
    analytics_ = std::make_unique<engine::AnalyticsLoggerDesktop>(app.SaveDir());
    engine::AnalyticsLogger::Install(analytics_.get());
    DataManager::Services services;
    services.preferences = preferences_.get();
    services.cloud = cloud_.get();
    DataManager::Configure(services);
    DialogSetting::SetGameServices(std::make_shared<DesktopGameServices>(*cloud_));

    GameController::Platform platform;
    platform.social = &social_;
    platform.preferences = preferences_.get();
    platform.setTargetFrameRate = [&app](int framesPerSecond) { app.SetTargetFrameRate(framesPerSecond); };
    platform.setScreenMaySleep = [&app](bool maySleep) { app.SetScreenMaySleep(maySleep); };
    devices_.preferences = preferences_.get();
    devices_.cloud = cloud_.get();
    devices_.social = &social_;
    devices_.rewardedVideo = &sponsorBreak_;
    GameScenes::Register(*world_, platform, cloud_.get(), devices_);

    device_ = engine::RenderDevice::Wrap(app.Renderer());
    renderSystem_ = engine::RenderSystem::Install(*world_, *device_);
    engine::UiSystem::Of(*world_).Attach(*device_);
    if (renderSystem_ != nullptr) {
        engine::UiRenderer::InstallOverlay(*renderSystem_);
    }

    world_->Scenes().LoadScene(GameScenes::kFirstScene);
    // Touches reach the canvases and the world colliders through one event system kept for the run.
    engine::GameObject& events = world_->CreateObject("EventSystem");
    events.AddComponent<engine::EventSystem>();
    world_->DontDestroyOnLoad(events);
}

void FirstScreen::OnPointer(const engine::PointerEvent& event) {
    if (engine::EventSystem* events = EventSystemOfWorld()) {
        events->OnPointer(event);
    }
}

void FirstScreen::OnKey(const engine::KeyEvent& event) {
    if (engine::EventSystem* events = EventSystemOfWorld()) {
        events->OnKey(event);
    }
}

void FirstScreen::OnTextInput(const char* utf8) {
    if (engine::EventSystem* events = EventSystemOfWorld()) {
        events->OnTextInput(utf8 != nullptr ? utf8 : "");
    }
}

void FirstScreen::OnWheel(float dx, float dy) {
    if (engine::EventSystem* events = EventSystemOfWorld()) {
        events->OnWheel(dx, dy);
    }
}

engine::EventSystem* FirstScreen::EventSystemOfWorld() const {
    return world_ ? engine::EventSystem::Current(*world_) : nullptr;
}

void FirstScreen::OnFrame(double unscaledDt) {
    social_.Poll();
    if (world_) {
        world_->Tick(unscaledDt);
    }
}

void FirstScreen::OnRender(SDL_Renderer* renderer) {
    // Everything on screen comes from the scenes: the world sprites, then the UI canvases.
    if (renderSystem_ != nullptr) {
        renderSystem_->Render();
        return;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
}

void FirstScreen::OnBackKey() {
    if (GameController* controller = GameController::Instance()) {
        controller->PressBackKey();
        return;
    }
    // Back on the loading screen, before the game runs, leaves the game.
    if (app_ != nullptr) {
        app_->Quit();
    }
}

void FirstScreen::OnPause() {
    if (GameController* controller = GameController::Instance()) {
        controller->OnApplicationPause(true);
    }
}

void FirstScreen::OnResume() {
    if (GameController* controller = GameController::Instance()) {
        controller->OnApplicationPause(false);
    }
}

void FirstScreen::OnQuit() {
    if (GameController* controller = GameController::Instance()) {
        controller->OnApplicationQuit();
    }
}

void FirstScreen::OnScreenResized(int width, int height) {
    // The canvases follow the device's size on their own.
    (void)width;
    (void)height;
}

void FirstScreen::OnShutdown() {
    if (world_) {
        engine::UiSystem::Of(*world_).Detach();
    }
    world_.reset();
    renderSystem_.reset();
    device_.reset();
    engine::Audio::SetBackend(nullptr);
    // The hub and the settings dialog's services use the stores below; they go first.
    DialogSetting::SetGameServices(nullptr);
    DataManager::Install(nullptr);
    engine::AnalyticsLogger::Install(nullptr);
    analytics_.reset();
    cloud_.reset();
    preferences_.reset();
}

}  // namespace deadrock
