#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/io/FolderCloudStore.h"
#include "engine/io/PreferenceStore.h"
#include "engine/platform/AppHooks.h"
#include "engine/platform/SocialSdkDesktop.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"

namespace engine {
class EventSystem;
}

namespace deadrock {

// The title screen shown when the game opens: a dark earth gradient with a glow, the game's name and
// the version; while the mine is shown, its cash below them. It owns the scene world, the preferences and
// cloud stores and the device services, starts the game's scenes and passes the shell's pause, quit and
// back-key notices to the game controller.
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
    bool BuildTexts(int width, int height);
    void FreeTexts();
    // The background depends only on the screen size: built when the size is known, drawn every frame.
    void BuildBackground(float width, float height);
    void DrawBackground(SDL_Renderer* renderer) const;
    void DrawTitle(SDL_Renderer* renderer) const;
    void StartGame(engine::App& app);
    void RefreshCashText();
    engine::EventSystem* EventSystemOfWorld() const;

    // One filled shape of the background, with the line drawn along its top edge (empty: none).
    struct BackgroundLayer {
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        std::vector<SDL_FPoint> rim;
    };

    engine::App* app_ = nullptr;
    std::vector<BackgroundLayer> background_;
    // Made at start and gone before the renderer, since scene objects may hold textures.
    std::unique_ptr<engine::World> world_;
    // Draws the world and the UI canvases through the shell's renderer.
    std::unique_ptr<engine::RenderDevice> device_;
    std::unique_ptr<engine::RenderSystem> renderSystem_;
    std::unique_ptr<engine::FilePreferenceStore> preferences_;
    std::unique_ptr<engine::FolderCloudStore> cloud_;
    engine::SocialSdkDesktop social_;
    std::string cashShown_;
    SDL_Texture* cashText_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    TTF_Font* titleFont_ = nullptr;
    TTF_Font* subtitleFont_ = nullptr;
    SDL_Texture* titleFill_ = nullptr;
    SDL_Texture* titleOutline_ = nullptr;
    SDL_Texture* subtitle_ = nullptr;
    int outlinePx_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace deadrock
