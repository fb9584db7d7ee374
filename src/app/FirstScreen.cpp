#include "app/FirstScreen.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "core/DataManager.h"
#include "core/GameController.h"
#include "core/format/BigNumberFormatter.h"
#include "engine/audio/Audio.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/platform/App.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"

namespace deadrock {

namespace {

constexpr const char* kTitle = "Deadrock Mines";

SDL_Vertex Vertex(float x, float y, SDL_Color color) {
    return SDL_Vertex{SDL_FPoint{x, y}, color, SDL_FPoint{0.0f, 0.0f}};
}

SDL_Color Mix(SDL_Color a, SDL_Color b, float t) {
    auto lerp = [t](Uint8 from, Uint8 to) { return static_cast<Uint8>(std::lround(from + (to - from) * t)); };
    return SDL_Color{lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

SDL_Texture* RenderText(SDL_Renderer* renderer, TTF_Font* font, const char* text, SDL_Color color) {
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text, color);
    if (surface == nullptr) {
        engine::LogError("cannot draw the text '{}': {}", text, TTF_GetError());
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return texture;
}

// A textured quad whose colour runs from `top` to `bottom`.
void DrawGradientTexture(SDL_Renderer* renderer, SDL_Texture* texture, SDL_FRect rect, SDL_Color top,
                         SDL_Color bottom) {
    std::array<SDL_Vertex, 4> v{
        SDL_Vertex{{rect.x, rect.y}, top, {0.0f, 0.0f}},
        SDL_Vertex{{rect.x + rect.w, rect.y}, top, {1.0f, 0.0f}},
        SDL_Vertex{{rect.x + rect.w, rect.y + rect.h}, bottom, {1.0f, 1.0f}},
        SDL_Vertex{{rect.x, rect.y + rect.h}, bottom, {0.0f, 1.0f}},
    };
    const int indices[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, v.data(), 4, indices, 6);
}

SDL_FRect TextureRect(SDL_Texture* texture, float centerX, float top) {
    int w = 0;
    int h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    return SDL_FRect{std::round(centerX - w / 2.0f), std::round(top), static_cast<float>(w),
                     static_cast<float>(h)};
}

}  // namespace

bool FirstScreen::OnStart(engine::App& app) {
    app_ = &app;
    renderer_ = app.Renderer();
    auto fontPath = engine::Resources::Find("Fonts/Game", {".ttf"});
    if (!fontPath) {
        engine::LogError("the game's font Fonts/Game.ttf is missing from {}", app.ResourceDir().string());
        return false;
    }
    // Sound plays through the mixer in a window; a headless run stays silent.
    if (!app.IsHeadless()) {
        engine::Audio::SetBackend(std::make_shared<engine::MixerAudioBackend>());
    }
    titleFont_ = TTF_OpenFont(fontPath->string().c_str(), 48);
    subtitleFont_ = TTF_OpenFont(fontPath->string().c_str(), 18);
    if (titleFont_ == nullptr || subtitleFont_ == nullptr) {
        engine::LogError("cannot open the font {}: {}", fontPath->string(), TTF_GetError());
        return false;
    }
    if (!BuildTexts(app.ScreenWidth(), app.ScreenHeight())) {
        return false;
    }
    StartGame(app);
    return true;
}

void FirstScreen::StartGame(engine::App& app) {
    world_ = std::make_unique<engine::World>();
    preferences_ = std::make_unique<engine::FilePreferenceStore>(app.SaveDir());
    cloud_ = std::make_unique<engine::FolderCloudStore>(app.SaveDir() / "cloud");
    DataManager::Services services;
    services.preferences = preferences_.get();
    services.cloud = cloud_.get();
    DataManager::Configure(services);

    GameController::Platform platform;
    platform.social = &social_;
    platform.preferences = preferences_.get();
    platform.setTargetFrameRate = [&app](int framesPerSecond) { app.SetTargetFrameRate(framesPerSecond); };
    platform.setScreenMaySleep = [&app](bool maySleep) { app.SetScreenMaySleep(maySleep); };
    GameScenes::Register(*world_, platform, cloud_.get());

    device_ = engine::RenderDevice::Wrap(renderer_);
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
    RefreshCashText();
}

void FirstScreen::RefreshCashText() {
    std::string wanted;
    const engine::Scene* active = world_ ? world_->Scenes().ActiveScene() : nullptr;
    if (active != nullptr && active->Name() == "Mine" && DataManager::HasInstance()) {
        wanted = "Cash " + BigNumberFormatter::FormatNumber(DataManager::Instance().CurrentCash());
    }
    if (wanted == cashShown_ && (wanted.empty() || cashText_ != nullptr)) {
        return;
    }
    cashShown_ = wanted;
    if (cashText_ != nullptr) {
        SDL_DestroyTexture(cashText_);
        cashText_ = nullptr;
    }
    if (!wanted.empty() && subtitleFont_ != nullptr) {
        cashText_ = RenderText(renderer_, subtitleFont_, wanted.c_str(), SDL_Color{255, 228, 112, 255});
    }
}

bool FirstScreen::BuildTexts(int width, int height) {
    FreeTexts();
    width_ = width;
    height_ = height;
    BuildBackground(static_cast<float>(width), static_cast<float>(height));

    // The title fills most of the width of a portrait screen, and never grows past a fifteenth of the height.
    TTF_SetFontOutline(titleFont_, 0);
    int probeSize = std::max(8, height / 15);
    TTF_SetFontSize(titleFont_, probeSize);
    int textWidth = 0;
    TTF_SizeUTF8(titleFont_, kTitle, &textWidth, nullptr);
    int titleSize = probeSize;
    if (textWidth > 0) {
        titleSize = std::clamp(static_cast<int>(probeSize * (width * 0.88f) / textWidth), 8, probeSize);
    }
    TTF_SetFontSize(titleFont_, titleSize);
    outlinePx_ = std::max(2, titleSize / 14);

    titleFill_ = RenderText(renderer_, titleFont_, kTitle, SDL_Color{255, 255, 255, 255});
    TTF_SetFontOutline(titleFont_, outlinePx_);
    titleOutline_ = RenderText(renderer_, titleFont_, kTitle, SDL_Color{38, 18, 10, 255});
    TTF_SetFontOutline(titleFont_, 0);

    TTF_SetFontSize(subtitleFont_, std::max(8, titleSize * 2 / 5));
    std::string version = fmt::format("Version {}", engine::App::VersionString());
    subtitle_ = RenderText(renderer_, subtitleFont_, version.c_str(), SDL_Color{214, 184, 150, 255});
    return titleFill_ != nullptr && titleOutline_ != nullptr && subtitle_ != nullptr;
}

void FirstScreen::FreeTexts() {
    cashShown_.clear();
    for (SDL_Texture** texture : {&titleFill_, &titleOutline_, &subtitle_, &cashText_}) {
        if (*texture != nullptr) {
            SDL_DestroyTexture(*texture);
            *texture = nullptr;
        }
    }
}

void FirstScreen::OnRender(SDL_Renderer* renderer) {
    // The title stays behind whatever the scenes draw (world sprites, then the UI canvases).
    if (renderSystem_ != nullptr) {
        renderSystem_->BuildFrame();
    }
    DrawBackground(renderer);
    DrawTitle(renderer);
    if (renderSystem_ != nullptr) {
        renderSystem_->Flush();
    }
}

void FirstScreen::BuildBackground(float w, float h) {
    background_.clear();

    // Deep purple-brown at the surface, earth brown in the middle, near-black at the bottom.
    const SDL_Color top{70, 36, 64, 255};
    const SDL_Color middle{46, 26, 24, 255};
    const SDL_Color bottom{9, 7, 9, 255};
    BackgroundLayer& bands = background_.emplace_back();
    bands.vertices = {Vertex(0, 0, top),           Vertex(w, 0, top),    Vertex(0, h * 0.5f, middle),
                      Vertex(w, h * 0.5f, middle), Vertex(0, h, bottom), Vertex(w, h, bottom)};
    bands.indices = {0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4};

    // A warm lantern glow behind the title.
    const float cx = w * 0.5f;
    const float cy = h * 0.4f;
    const float rx = w * 0.62f;
    const float ry = h * 0.16f;
    constexpr int kSegments = 48;
    BackgroundLayer& glow = background_.emplace_back();
    glow.vertices.push_back(Vertex(cx, cy, SDL_Color{255, 168, 64, 72}));
    for (int i = 0; i <= kSegments; ++i) {
        float angle = static_cast<float>(i) / kSegments * 6.2831853f;
        glow.vertices.push_back(
            Vertex(cx + std::cos(angle) * rx, cy + std::sin(angle) * ry, SDL_Color{255, 140, 50, 0}));
        if (i > 0) {
            glow.indices.insert(glow.indices.end(), {0, i, i + 1});
        }
    }

    // Two jagged rock ridges along the bottom, the nearer one darker.
    struct Ridge {
        float base;       // share of the height where the ridge line sits
        float roughness;  // share of the height the peaks vary by
        SDL_Color color;
        unsigned seed;
    };
    const Ridge ridges[] = {{0.80f, 0.05f, SDL_Color{30, 18, 20, 255}, 7u},
                            {0.88f, 0.04f, SDL_Color{14, 9, 11, 255}, 23u}};
    constexpr int kPeaks = 14;
    for (const Ridge& ridge : ridges) {
        BackgroundLayer& layer = background_.emplace_back();
        unsigned state = ridge.seed;
        for (int i = 0; i <= kPeaks; ++i) {
            state = state * 1103515245u + 12345u;
            float jitter = static_cast<float>((state >> 16) & 0x7fff) / 32767.0f;
            float x = w * static_cast<float>(i) / kPeaks;
            float y = h * (ridge.base - ridge.roughness * jitter);
            SDL_Color edge = Mix(ridge.color, middle, 0.25f);
            layer.vertices.push_back(Vertex(x, y, edge));
            layer.vertices.push_back(Vertex(x, h, ridge.color));
            // A faint rim of lantern light along the ridge line.
            layer.rim.push_back(SDL_FPoint{x, y});
            if (i > 0) {
                int a = (i - 1) * 2;
                layer.indices.insert(layer.indices.end(), {a, a + 2, a + 3, a, a + 3, a + 1});
            }
        }
    }
}

void FirstScreen::DrawBackground(SDL_Renderer* renderer) const {
    for (const BackgroundLayer& layer : background_) {
        SDL_RenderGeometry(renderer, nullptr, layer.vertices.data(), static_cast<int>(layer.vertices.size()),
                           layer.indices.data(), static_cast<int>(layer.indices.size()));
        if (!layer.rim.empty()) {
            SDL_SetRenderDrawColor(renderer, 120, 72, 48, 70);
            SDL_RenderDrawLinesF(renderer, layer.rim.data(), static_cast<int>(layer.rim.size()));
        }
    }
}

void FirstScreen::DrawTitle(SDL_Renderer* renderer) const {
    if (titleFill_ == nullptr || titleOutline_ == nullptr || subtitle_ == nullptr) {
        return;
    }
    const float cx = width_ * 0.5f;
    SDL_FRect outline = TextureRect(titleOutline_, cx, height_ * 0.36f);

    // A soft drop shadow, the dark outline, then the warm yellow letters running to amber.
    SDL_FRect shadow = outline;
    shadow.y += outlinePx_ * 1.5f;
    SDL_SetTextureColorMod(titleOutline_, 0, 0, 0);
    SDL_SetTextureAlphaMod(titleOutline_, 110);
    SDL_RenderCopyF(renderer, titleOutline_, nullptr, &shadow);
    SDL_SetTextureColorMod(titleOutline_, 255, 255, 255);
    SDL_SetTextureAlphaMod(titleOutline_, 255);
    SDL_RenderCopyF(renderer, titleOutline_, nullptr, &outline);

    SDL_FRect fill = TextureRect(titleFill_, cx, outline.y + outlinePx_);
    fill.x = outline.x + outlinePx_;
    DrawGradientTexture(renderer, titleFill_, fill, SDL_Color{255, 228, 112, 255},
                        SDL_Color{246, 164, 38, 255});

    SDL_FRect version = TextureRect(subtitle_, cx, outline.y + outline.h + height_ * 0.012f);
    SDL_RenderCopyF(renderer, subtitle_, nullptr, &version);

    if (cashText_ != nullptr) {
        SDL_FRect cash = TextureRect(cashText_, cx, version.y + version.h + height_ * 0.03f);
        SDL_RenderCopyF(renderer, cashText_, nullptr, &cash);
    }
}

void FirstScreen::OnBackKey() {
    if (GameController* controller = GameController::Instance()) {
        controller->PressBackKey();
        return;
    }
    // Back on the title screen, before the game runs, leaves the game.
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
    BuildTexts(width, height);
}

void FirstScreen::OnShutdown() {
    if (world_) {
        engine::UiSystem::Of(*world_).Detach();
    }
    world_.reset();
    renderSystem_.reset();
    device_.reset();
    engine::Audio::SetBackend(nullptr);
    // The hub uses the stores below; it goes first.
    DataManager::Install(nullptr);
    cloud_.reset();
    preferences_.reset();
    FreeTexts();
    if (titleFont_ != nullptr) {
        TTF_CloseFont(titleFont_);
        titleFont_ = nullptr;
    }
    if (subtitleFont_ != nullptr) {
        TTF_CloseFont(subtitleFont_);
        subtitleFont_ = nullptr;
    }
}

}  // namespace deadrock
