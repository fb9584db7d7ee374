#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

#include "engine/platform/AppHooks.h"
#include "engine/scene/World.h"

namespace deadrock {

// The title screen shown when the game opens: a dark earth gradient with a glow, the game's name and
// the version. It also owns the scene world and ticks it every frame.
class FirstScreen : public engine::AppHooks {
public:
    bool OnStart(engine::App& app) override;
    void OnFrame(double unscaledDt) override;
    void OnRender(SDL_Renderer* renderer) override;
    void OnBackKey() override;
    void OnScreenResized(int width, int height) override;
    void OnShutdown() override;

private:
    bool BuildTexts(int width, int height);
    void FreeTexts();
    void DrawBackground(SDL_Renderer* renderer) const;
    void DrawTitle(SDL_Renderer* renderer) const;

    engine::App* app_ = nullptr;
    // Made at start and gone before the renderer, since scene objects may hold textures.
    std::unique_ptr<engine::World> world_;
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
