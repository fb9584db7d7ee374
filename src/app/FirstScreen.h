#pragma once

#include <memory>

#include <SDL.h>

#include "engine/device/AnalyticsLoggerDesktop.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/FolderCloudStore.h"
#include "engine/device/SocialSdkDesktop.h"
#include "engine/device/SponsorBreakDevice.h"
#include "engine/io/PreferenceStore.h"
#include "engine/platform/AppHooks.h"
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
    std::unique_ptr<engine::RenderSystem> renderSystem_;
    std::unique_ptr<engine::FilePreferenceStore> preferences_;
    std::unique_ptr<engine::FolderCloudStore> cloud_;
    std::unique_ptr<engine::AnalyticsLoggerDesktop> analytics_;
    engine::SocialSdkDesktop social_;
    // The desktop has no advert network: rewarded videos are sponsor-break cards.
    engine::SponsorBreakDevice sponsorBreak_;
    engine::DeviceServices devices_;
};

}  // namespace deadrock
