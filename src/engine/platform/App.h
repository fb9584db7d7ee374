#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/platform/AppConfig.h"
#include "engine/platform/AppHooks.h"
#include "engine/platform/HeadlessScript.h"

namespace engine {

// The application shell: a portrait window (or an off-screen surface when headless), the renderer, the
// paced main loop, and the translation of the platform's events into the game's hooks. One App runs at
// a time.
class App {
public:
    explicit App(AppConfig config);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Starts, runs until quit or the configured frame count, shuts down. Returns the process exit code:
    // kExitOk, kExitStartFailed (no window/renderer, resources missing, OnStart false, a screenshot that
    // could not be written) or kExitUsage (a bad script).
    int Run(AppHooks& hooks);

    // Ends the loop: no frame is updated after the current one. OnQuit and OnShutdown follow.
    void Quit() { quitRequested_ = true; }

    SDL_Renderer* Renderer() const { return renderer_; }
    SDL_Window* Window() const { return window_; }  // nullptr when headless
    bool IsHeadless() const { return config_.headless; }
    const AppConfig& Config() const { return config_; }

    // The screen's size in pixels (the drawable size on high-DPI screens).
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }

    // Where preferences and other written files go; exists once Run has started.
    const std::filesystem::path& SaveDir() const { return saveDir_; }
    const std::filesystem::path& ResourceDir() const { return resourceDir_; }

    static const char* VersionString();

    // Frames per second the loop is paced to; 0 or less runs as fast as the display allows.
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

    // Whether the screen may dim and sleep while the game runs (off by default).
    void SetScreenMaySleep(bool maySleep);

    // Seconds since Run started: the wall clock, or the fixed frame clock when headless.
    double RealTimeSinceStart() const;
    // Frames run so far.
    int64_t FrameCount() const { return frameCount_; }
    bool IsPaused() const { return pauseReasons_.load() != 0; }

    // Writes the current frame as PNG; only meaningful while drawing (in OnRender) or from the shell.
    bool SaveScreenshot(const std::filesystem::path& path);

private:
    enum PauseReason : unsigned { kMinimised = 1, kUnfocused = 2, kBackground = 4 };

    int Start();
    void Loop();
    void Shutdown();

    void PumpEvents();
    void HandleEvent(const SDL_Event& event);
    void RunScriptFrame();
    void DispatchPointer(PointerEvent::Phase phase, int64_t pointerId, float x, float y, int button);
    void DispatchKey(SDL_Keycode key, SDL_Scancode scancode, bool down, bool repeat);
    void SetPauseReason(unsigned reason, bool on);
    void NotifyQuit();
    void UpdateScreenSize();
    void RenderFrame();
    // Waits out the rest of a frame of `frameSeconds` of wall time.
    void PaceFrame(double frameSeconds);

    static int EventFilter(void* userdata, SDL_Event* event);

    AppConfig config_;
    AppHooks* hooks_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Surface* target_ = nullptr;  // headless drawing surface
    SDL_Renderer* renderer_ = nullptr;
    bool hooksStarted_ = false;  // OnStart was called: OnShutdown follows
    bool sdlStarted_ = false;
    bool imageStarted_ = false;
    bool ttfStarted_ = false;
    bool vsync_ = false;
    int displayRefreshRate_ = 0;

    std::filesystem::path saveDir_;
    std::filesystem::path resourceDir_;
    HeadlessScript script_;
    size_t scriptCursor_ = 0;
    std::vector<std::string> dueScreenshots_;  // script screenshots of the frame being run

    int screenWidth_ = 0;
    int screenHeight_ = 0;
    float pointerScaleX_ = 1.0f;  // window coordinates to pixels
    float pointerScaleY_ = 1.0f;

    int targetFrameRate_ = 60;
    int64_t frameCount_ = 0;
    double headlessTime_ = 0.0;
    uint64_t startCounter_ = 0;
    uint64_t lastFrameCounter_ = 0;
    double nextFrameDeadline_ = 0.0;

    std::atomic<bool> quitRequested_{false};
    std::atomic<bool> quitNotified_{false};
    std::atomic<unsigned> pauseReasons_{0};
    bool failed_ = false;  // a requested screenshot could not be written
    // Serialises hook calls from the main loop with those a mobile system makes from its own thread.
    std::recursive_mutex hookMutex_;
};

}  // namespace engine
