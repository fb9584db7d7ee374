#pragma once

#include <memory>

#include <SDL.h>

#include "engine/device/AnalyticsLoggerDesktop.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/FolderCloudStore.h"
#include "engine/device/GameServicesDesktop.h"
#include "engine/device/ImageDownloaderDesktop.h"
#include "engine/device/NotificationServiceDesktop.h"
#include "engine/device/SocialSdkDesktop.h"
#include "engine/device/SponsorBreakDevice.h"
#include "engine/io/PreferenceStore.h"
#include "engine/platform/AppHooks.h"
#include "engine/platform/StorePageDesktop.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

namespace engine {
class EventSystem;
}

namespace deadrock {

// The game's side of the shell: it owns the scene world, the preferences and cloud stores and the device
// services, opens the first scene (the loading screen), draws the scenes each frame, forwards input to
// the event system and passes the shell's pause, quit and back-key notices to the game controller.
class FirstScreen : public engine::AppHooks {
public:
    // The game's id in the phone's store.
    static constexpr const char* kApplicationId = "com.deadrock.mines";

    bool OnStart(engine::App& app) override;
    void OnFrame(double unscaledDt) override;
    void OnRender(SDL_Renderer* renderer) override;
    void OnPointer(const engine::PointerEvent& event) override;
    void OnKey(const engine::KeyEvent& event) override;
    void OnTextInput(const char* utf8) override;
    void OnWheel(float dx, float dy) override;
    void OnBackKey() override;
    void OnPause() override;
    void OnResume() override;
    void OnQuit() override;
    void OnScreenResized(int width, int height) override;
    void OnShutdown() override;

private:
    void StartGame(engine::App& app);
    engine::EventSystem* EventSystemOfWorld() const;

    engine::App* app_ = nullptr;
    // Made at start and gone before the renderer, since scene objects may hold textures.
    std::unique_ptr<engine::World> world_;
    // Draws the world and the UI canvases through the shell's renderer.
    std::unique_ptr<engine::RenderDevice> device_;
    std::unique_ptr<engine::FilePreferenceStore> preferences_;
    std::unique_ptr<engine::FolderCloudStore> cloud_;
    std::unique_ptr<engine::GameServicesDesktop> gameServices_;
    std::unique_ptr<engine::AnalyticsLoggerDesktop> analytics_;
    std::unique_ptr<engine::NotificationServiceDesktop> notifications_;
    std::unique_ptr<engine::StorePageDesktop> storePage_;
    engine::SocialSdkDesktop social_;
    engine::ImageDownloaderDesktop images_;
    // The desktop has no advert network: rewarded videos are sponsor-break cards.
    engine::SponsorBreakDevice sponsorBreak_;
};

}  // namespace deadrock
