#include "app/FirstScreen.h"

#include <string>

#include "app/Features.h"
#include "app/GameScenes.h"
#include "core/controller/GameController.h"
#include "core/data/DataManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/GameServicesDesktop.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/platform/App.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "services/achievements/DialogAchievements.h"
#include "services/achievements/GameServicesIds.h"
#include "ui/style/SortingLayers.h"

namespace deadrock {

bool FirstScreen::OnStart(engine::App& app) {
    app_ = &app;

    auto fontPath = engine::Resources::Find("Fonts/Game", {".ttf"});
    if (!fontPath) {
        engine::LogError("the game's font Fonts/Game.ttf is missing from {}", app.ResourceDir().string());
        return false;
    }
    StartGame(app);
    return true;
}

void FirstScreen::StartGame(engine::App& app) {
    world_ = std::make_unique<engine::World>();
    // The files are written on workers: an autosave costs the frame only its snapshot.
    preferences_ = std::make_unique<engine::FilePreferenceStore>(
        app.SaveDir(), engine::FilePreferenceStore::Writes::Background);
    cloud_ = std::make_unique<engine::FolderCloudStore>(app.SaveDir() / "cloud",
                                                        engine::FolderCloudStore::Writes::Background);
    gameServices_ = std::make_unique<engine::GameServicesDesktop>(*cloud_, app.SaveDir());
    // The desktop keeps achievements itself: the game's catalogue, and the game's own list as the view.
    gameServices_->SetCatalogue(GameServicesIds::Catalogue());
    gameServices_->SetAchievementsView(&DialogAchievements::Open);
    notifications_ = std::make_unique<engine::NotificationServiceDesktop>(app.SaveDir());
#ifdef __ANDROID__
    storePage_ =
        std::make_unique<engine::StorePageDesktop>(engine::StorePage::MarketAddress(kApplicationId), false);
#else
    storePage_ = std::make_unique<engine::StorePageDesktop>(DEADROCK_STORE_URL, app.IsHeadless());
#endif
    analytics_ = std::make_unique<engine::AnalyticsLoggerDesktop>(app.SaveDir());

    // The device services, built once here and handed in once.
    engine::DeviceServices devices;
    devices.preferences = preferences_.get();
    devices.cloud = cloud_.get();
    devices.gameServices = gameServices_.get();
    devices.social = &social_;
    devices.analytics = analytics_.get();
    devices.notifications = notifications_.get();
    devices.storePage = storePage_.get();
    devices.images = &images_;
    devices.rewardedVideo = &sponsorBreak_;
    // Sound plays through the mixer in a window; a headless run stays silent unless it asked for audio.
    if (!app.IsHeadless() || app.Config().audio) {
        devices.audio = std::make_shared<engine::MixerAudioBackend>();
    }
    ShellControls shell;
    shell.setTargetFrameRate = [&app](int framesPerSecond) { app.SetTargetFrameRate(framesPerSecond); };
    shell.setScreenMaySleep = [&app](bool maySleep) { app.SetScreenMaySleep(maySleep); };
    Features::Install(*world_, devices, shell);

    device_ = engine::RenderDevice::Wrap(app.Renderer());
    engine::RenderSystem& renderSystem = world_->System<engine::RenderSystem>();
    renderSystem.SetSortingLayers(std::vector<std::string>(kSortingLayers.begin(), kSortingLayers.end()));
    renderSystem.Attach(*device_);
    world_->System<engine::UiSystem>().Attach(*device_);
    engine::UiRenderer::InstallOverlay(renderSystem);

    world_->Scenes().LoadScene(GameScenes::kFirstScene);
    // Touches reach the canvases and the world colliders through the world's event system.
    world_->System<engine::EventSystem>();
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
    return world_ ? &world_->System<engine::EventSystem>() : nullptr;
}

void FirstScreen::OnFrame(double unscaledDt) {
    social_.Poll();
    if (gameServices_) {
        gameServices_->Poll();
    }
    images_.Poll();
    if (notifications_) {
        notifications_->Flush();
    }
    if (world_) {
        world_->Tick(unscaledDt);
    }
}

void FirstScreen::OnRender(SDL_Renderer* renderer) {
    // Everything on screen comes from the scenes: the world sprites, then the UI canvases.
    if (world_) {
        world_->System<engine::RenderSystem>().Render();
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
    // The app may be stopped in the background: the reminders just scheduled are recorded now.
    if (notifications_) {
        notifications_->Flush();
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
    if (notifications_) {
        notifications_->Flush();
    }
}

void FirstScreen::OnScreenResized(int width, int height) {
    // The canvases follow the device's size on their own.
    (void)width;
    (void)height;
}

void FirstScreen::OnShutdown() {
    if (world_) {
        world_->System<engine::UiSystem>().Detach();
    }
    world_.reset();
    device_.reset();
    // The hub and the settings dialog's services use the stores below; they go first.
    Features::Uninstall();
    gameServices_.reset();
    analytics_.reset();
    notifications_.reset();
    storePage_.reset();
    cloud_.reset();
    preferences_.reset();
}

}  // namespace deadrock
