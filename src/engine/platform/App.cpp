/*
 * Runs the game's whole life on SDL: Run starts the libraries and the renderer, loops over frames
 * and tears everything down again, reaching the game only through AppHooks. Each pass of the loop
 * plays the script's input, drains SDL's queue, updates, draws when needed and paces itself.
 * Scripted and real input meet in the same dispatch functions. Pause and quit notices can also
 * come through SDL's event filter on another thread, which is why hooks are called with hookMutex_
 * held.
 */
#include "engine/platform/App.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include "engine/Version.h"
#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/platform/Screenshot.h"

namespace engine {

namespace {

// A fixed step makes headless time depend on the frame count alone: 90 frames are 1.5 seconds,
// however long they took to run.
constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;
// The longest a paused window sleeps before the loop looks at quitRequested_ again; an arriving
// event ends the wait sooner.
constexpr Uint32 kPausedWaitMs = 100;

// SDL's event filter, log sink and subsystems are process-wide: one App runs at a time.
std::atomic<App*> runningApp{nullptr};

SDL_LogPriority ToSdlPriority(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return SDL_LOG_PRIORITY_DEBUG;
        case LogLevel::Info:
            return SDL_LOG_PRIORITY_INFO;
        case LogLevel::Warning:
            return SDL_LOG_PRIORITY_WARN;
        case LogLevel::Error:
            return SDL_LOG_PRIORITY_ERROR;
    }
    return SDL_LOG_PRIORITY_INFO;
}

// SDL hands over an allocated string, so it is copied into the path before being freed. If SDL has
// none, the result is the relative path "resources", looked up from the working directory.
std::filesystem::path DefaultResourceDir() {
    std::filesystem::path base;
    if (char* basePath = SDL_GetBasePath()) {
        base = basePath;
        SDL_free(basePath);
    }
    return base / "resources";
}

// Returns an empty path when SDL cannot supply a folder; Start treats that as a failure.
std::filesystem::path DefaultSaveDir() {
    std::filesystem::path dir;
    if (char* prefPath = SDL_GetPrefPath("Deadrock", "DeadrockMines")) {
        dir = prefPath;
        SDL_free(prefPath);
    }
    return dir;
}

}  // namespace

App::App(AppConfig config) : config_(std::move(config)) {}

// After a finished Run this does nothing, because Shutdown clears each flag and pointer as it
// goes.
App::~App() {
    Shutdown();
}

const char* App::VersionString() {
    return kVersionString;
}

// Until Start has read the counter, startCounter_ is 0 and the difference would be a meaningless
// large number, hence the early 0.0.
double App::RealTimeSinceStart() const {
    if (config_.headless) {
        return headlessTime_;
    }
    if (startCounter_ == 0) {
        return 0.0;
    }
    return static_cast<double>(SDL_GetPerformanceCounter() - startCounter_) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void App::SetScreenMaySleep(bool maySleep) {
    if (maySleep) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

bool App::SaveScreenshot(const std::filesystem::path& path) {
    std::string error;
    if (!SaveScreenshotPng(renderer_, path, error)) {
        LogError("screenshot failed: {}", error);
        return false;
    }
    LogInfo("screenshot written: {}", path.string());
    return true;
}

int App::Run(AppHooks& hooks) {
    App* expected = nullptr;
    // Claims the process-wide slot in one atomic step. A second Run gets its error before it
    // touches the log sink or any SDL state.
    if (!runningApp.compare_exchange_strong(expected, this)) {
        LogError("another App is already running");
        return kExitStartFailed;
    }
    hooks_ = &hooks;
    // Development log lines go to the platform log (logcat on a device, stderr on desktop).
    LogSink previousSink = SetLogSink([](LogLevel level, std::string_view message) {
        // The message is a string_view and need not end in a null, so its length is passed along.
        // The fixed format also keeps a percent sign in the message from being read as a
        // conversion.
        SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, ToSdlPriority(level), "%.*s",
                       static_cast<int>(message.size()), message.data());
    });

    int code = Start();
    if (code == kExitOk) {
        Loop();
        if (!config_.screenshotPath.empty()) {
            // The last frame has already been presented or, when headless, may not have been drawn
            // at all, so it is drawn again, without an update, before its pixels are read.
            RenderFrame();
            if (!SaveScreenshot(config_.screenshotPath)) {
                failed_ = true;
            }
        }
        code = failed_ ? kExitStartFailed : kExitOk;
    }
    // Also runs after a failed Start, where the flags and null pointers show how far it got. The
    // old sink comes back only afterwards, so lines logged during shutdown still reach the
    // platform log, and the slot is released last so that another Run cannot start in between.
    Shutdown();
    SetLogSink(std::move(previousSink));
    hooks_ = nullptr;
    runningApp = nullptr;
    return code;
}

// Failures return at once without undoing anything; Run leaves that to Shutdown. The script and
// the folders are checked before SDL_Init, so a bad path is reported without a window ever
// opening.
int App::Start() {
    quitRequested_ = false;
    quitNotified_ = false;
    pauseReasons_ = 0;
    failed_ = false;
    frameCount_ = 0;
    headlessTime_ = 0.0;
    scriptCursor_ = 0;
    dueScreenshots_.clear();

    if (!config_.scriptPath.empty()) {
        std::ifstream in(config_.scriptPath, std::ios::binary);
        if (!in) {
            LogError("cannot read the script '{}'", config_.scriptPath);
            return kExitUsage;
        }
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        if (!HeadlessScript::Parse(text.str(), script_, error)) {
            LogError("script '{}': {}", config_.scriptPath, error);
            return kExitUsage;
        }
    }

    resourceDir_ =
        config_.resourceDir.empty() ? DefaultResourceDir() : std::filesystem::path(config_.resourceDir);
    std::error_code ec;
    // The error_code overload doesn't throw: a path that cannot be examined simply counts as no
    // folder.
    if (!std::filesystem::is_directory(resourceDir_, ec)) {
        LogError("the resources folder '{}' is missing", resourceDir_.string());
        return kExitStartFailed;
    }
    Resources::SetRoot(resourceDir_);

    saveDir_ = config_.saveDir.empty() ? DefaultSaveDir() : std::filesystem::path(config_.saveDir);
    // create_directories returns false for a folder that already exists, so the comma expression
    // ignores its result and tests ec instead. The empty path is ruled out first.
    if (saveDir_.empty() || (std::filesystem::create_directories(saveDir_, ec), ec) ||
        !std::filesystem::is_directory(saveDir_, ec)) {
        LogError("cannot use the save folder '{}'", saveDir_.string());
        return kExitStartFailed;
    }

    if (config_.headless) {
        // SDL picks its drivers during initialisation, so the hints must come before it. Override
        // priority also beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // With --audio the driver is SDL's choice (SDL_AUDIODRIVER), e.g. the disk writer of a test.
        if (!config_.audio) {
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        }
    }
    // The back button arrives as a key instead of closing the activity; touches are not doubled as
    // mouse clicks from our side (SDL's own duplicates are filtered when they arrive).
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        LogError("SDL could not start: {}", SDL_GetError());
        return kExitStartFailed;
    }
    // Set right after the success it records, so that a later failure in Start still leads to
    // SDL_Quit. Audio needs no flag of its own, since SDL_Quit ends that subsystem too.
    sdlStarted_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogWarning("no audio device, the game runs silent: {}", SDL_GetError());
    }
    // IMG_Init returns the set of formats that are ready, not an error code, so the PNG bit itself
    // is tested.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        LogError("PNG support is missing: {}", IMG_GetError());
        return kExitStartFailed;
    }
    imageStarted_ = true;
    if (TTF_Init() != 0) {
        LogError("the font library could not start: {}", TTF_GetError());
        return kExitStartFailed;
    }
    ttfStarted_ = true;

    if (config_.headless) {
        // The renderer draws straight into this surface, which therefore has to outlive it. If the
        // surface cannot be made, renderer_ stays null and the shared check further down reports
        // it.
        target_ =
            SDL_CreateRGBSurfaceWithFormat(0, config_.width, config_.height, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = target_ != nullptr ? SDL_CreateSoftwareRenderer(target_) : nullptr;
    } else {
        window_ =
            SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             config_.width, config_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (window_ == nullptr) {
            LogError("cannot open a window: {}", SDL_GetError());
            return kExitStartFailed;
        }
        // Tries the best renderer first: accelerated with vsync, then accelerated without it, then
        // software.
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (renderer_ == nullptr) {
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        }
        if (renderer_ == nullptr) {
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        SDL_RendererInfo info{};
        if (renderer_ != nullptr && SDL_GetRendererInfo(renderer_, &info) == 0) {
            // Records what the renderer reports, not what was asked for, because PaceFrame skips
            // its own waiting on the strength of this flag.
            vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
            LogInfo("renderer: {}{}", info.name, vsync_ ? " (vsync)" : "");
        }
        SDL_DisplayMode mode{};
        if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0) {
            displayRefreshRate_ = mode.refresh_rate;
        }
    }
    if (renderer_ == nullptr) {
        LogError("cannot create a renderer: {}", SDL_GetError());
        return kExitStartFailed;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // hooksStarted_ is still false, so this sets the size without calling OnScreenResized; OnStart
    // can already read the real size.
    UpdateScreenSize();

    std::string error;
    // Has to wait until now: the size in pixels is known only once the renderer exists, and a
    // high-DPI window may differ from the configured size.
    if (!script_.CheckBounds(screenWidth_, screenHeight_, error)) {
        LogError("script '{}': {}", config_.scriptPath, error);
        return kExitUsage;
    }
    for (const ScriptEvent& event : script_.Events()) {
        // Frames count from 0, so with 120 frames the last is 119 and an event at 120 is never
        // reached. That only warns, and a frame setting of 0 means there is no limit.
        if (config_.frames > 0 && event.frame >= config_.frames) {
            LogWarning("script '{}': line {}: frame {} comes after the last frame ({})", config_.scriptPath,
                       event.line, event.frame, config_.frames - 1);
        }
    }

    SDL_SetEventFilter(&App::EventFilter, this);
    SetScreenMaySleep(false);
    LogInfo("{} {}: {}x{} pixels{}", config_.title, kVersionString, screenWidth_, screenHeight_,
            config_.headless ? ", headless" : "");

    startCounter_ = SDL_GetPerformanceCounter();
    lastFrameCounter_ = startCounter_;
    // Zero means no deadline yet and makes PaceFrame start its schedule from the current time.
    nextFrameDeadline_ = 0.0;
    bool started = false;
    {
        std::lock_guard lock(hookMutex_);
        // Set before the call, so OnShutdown follows even when OnStart returns false. The lock is
        // held throughout, so a pause sent from another thread waits until loading is done.
        hooksStarted_ = true;
        started = hooks_->OnStart(*this);
    }
    if (!started) {
        LogError("the game did not start");
        // Nothing ran yet, so there is nothing to save: no quit notice, only the clean-up.
        quitNotified_ = true;
        return kExitStartFailed;
    }
    // Loading in OnStart is no frame time.
    lastFrameCounter_ = SDL_GetPerformanceCounter();
    return kExitOk;
}

void App::Loop() {
    // With a limit of 3 the body completes for counts 0, 1 and 2. Passes that a paused window cuts
    // short with continue are not counted.
    while (!quitRequested_ && !(config_.frames > 0 && frameCount_ >= config_.frames)) {
        // Goes before PumpEvents so that a scripted quit, which travels through SDL's queue, is
        // handled in its own frame.
        RunScriptFrame();
        PumpEvents();
        // OnQuit may just have run while the events were drained, so no update or drawing may
        // follow it.
        if (quitRequested_) {
            break;
        }

        double dt = kHeadlessFrameSeconds;
        if (!config_.headless) {
            uint64_t now = SDL_GetPerformanceCounter();
            dt = static_cast<double>(now - lastFrameCounter_) /
                 static_cast<double>(SDL_GetPerformanceFrequency());
            // Moved on even while paused, so the time away does not pile up into the next dt.
            lastFrameCounter_ = now;
            if (IsPaused()) {
                // Frozen while in the background: wait for the platform instead of spinning.
                SDL_WaitEventTimeout(nullptr, kPausedWaitMs);
                continue;
            }
        }

        // A paused headless run also gets here: its update is skipped, but the frame still counts,
        // so a scripted resume at a later frame is reached.
        if (!IsPaused()) {
            std::lock_guard lock(hookMutex_);
            hooks_->OnFrame(dt);
        }
        // Nobody looks at a headless frame unless its picture is asked for: the software rasteriser
        // would cost most of the run.
        if (!config_.headless || config_.renderEveryFrame || !dueScreenshots_.empty()) {
            RenderFrame();
            // Screenshots of this frame are taken before the present, while the picture is still there.
            for (const std::string& path : dueScreenshots_) {
                if (!SaveScreenshot(path)) {
                    failed_ = true;
                }
            }
            dueScreenshots_.clear();
            SDL_RenderPresent(renderer_);
        }

        ++frameCount_;
        if (config_.headless) {
            headlessTime_ += dt;
            if (config_.audio) {
                PaceFrame(kHeadlessFrameSeconds);  // the sound plays in real time
            }
        } else if (targetFrameRate_ > 0) {
            PaceFrame(1.0 / targetFrameRate_);
        }
    }
}

// Hands over the events due at frameCount_, with scriptCursor_ keeping the place between calls.
// Script positions are already pixels, so no pointer scale is applied, and the pointer id -1 is
// the one the mouse uses.
void App::RunScriptFrame() {
    for (const ScriptEvent* event : script_.TakeFrame(static_cast<int>(frameCount_), scriptCursor_)) {
        using Kind = ScriptEvent::Kind;
        switch (event->kind) {
            case Kind::PointerDown:
                DispatchPointer(PointerEvent::Phase::Down, -1, event->x, event->y, 1);
                break;
            case Kind::PointerUp:
                DispatchPointer(PointerEvent::Phase::Up, -1, event->x, event->y, 1);
                break;
            case Kind::PointerDrag:
                DispatchPointer(PointerEvent::Phase::Drag, -1, event->x, event->y, 1);
                break;
            case Kind::PointerMove:
                DispatchPointer(PointerEvent::Phase::Move, -1, event->x, event->y, 1);
                break;
            case Kind::Key:
                // One script line is a whole key press: down and up both arrive before this
                // frame's OnFrame.
                DispatchKey(SDL_GetKeyFromScancode(event->key), event->key, true, false);
                DispatchKey(SDL_GetKeyFromScancode(event->key), event->key, false, false);
                break;
            case Kind::Pause:
            case Kind::Resume:
            case Kind::Quit: {
                // Through the platform's own path, as a device would send them.
                SDL_Event sdlEvent{};
                sdlEvent.type = event->kind == Kind::Pause    ? SDL_APP_WILLENTERBACKGROUND
                                : event->kind == Kind::Resume ? SDL_APP_DIDENTERFOREGROUND
                                                              : SDL_QUIT;
                // EventFilter handles pause and resume inside this call, so they take effect at
                // once. A quit passes the filter and waits in the queue for PumpEvents.
                SDL_PushEvent(&sdlEvent);
                break;
            }
            case Kind::Screenshot:
                dueScreenshots_.push_back(event->path);  // taken once the frame is drawn
                break;
        }
    }
}

void App::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        HandleEvent(event);
    }
}

void App::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            // The game hears of the quit before the loop is told to end; the NotifyQuit in
            // Shutdown then has no effect.
            NotifyQuit();
            quitRequested_ = true;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    SetPauseReason(kMinimised, true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                // A minimised window can go straight to maximised, so this must clear the reason
                // as well.
                case SDL_WINDOWEVENT_MAXIMIZED:
                    SetPauseReason(kMinimised, false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    SetPauseReason(kUnfocused, true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    SetPauseReason(kUnfocused, false);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    UpdateScreenSize();
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) {
                break;  // the touch itself arrives as a finger event
            }
            // Mouse positions come in window coordinates. With a 540 wide window backed by 1080
            // pixels the scale is 2, and x = 100 is reported as 200.
            DispatchPointer(
                event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Phase::Down : PointerEvent::Phase::Up, -1,
                static_cast<float>(event.button.x) * pointerScaleX_,
                static_cast<float>(event.button.y) * pointerScaleY_, event.button.button);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) {
                break;
            }
            // The state is a mask of the held buttons, so any non-zero value makes the motion a
            // drag; the button is reported as 1 whichever is held.
            DispatchPointer(event.motion.state != 0 ? PointerEvent::Phase::Drag : PointerEvent::Phase::Move,
                            -1, static_cast<float>(event.motion.x) * pointerScaleX_,
                            static_cast<float>(event.motion.y) * pointerScaleY_, 1);
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                std::lock_guard lock(hookMutex_);
                hooks_->OnWheel(event.wheel.preciseX, event.wheel.preciseY);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // Finger positions are fractions of the screen.
            PointerEvent::Phase phase = event.type == SDL_FINGERDOWN ? PointerEvent::Phase::Down
                                        : event.type == SDL_FINGERUP ? PointerEvent::Phase::Up
                                                                     : PointerEvent::Phase::Drag;
            // Passing the finger's own id lets the game keep simultaneous touches apart. On a
            // screen 1080 pixels wide, x = 0.5 becomes 540.
            DispatchPointer(phase, static_cast<int64_t>(event.tfinger.fingerId),
                            event.tfinger.x * static_cast<float>(screenWidth_),
                            event.tfinger.y * static_cast<float>(screenHeight_), 1);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            DispatchKey(event.key.keysym.sym, event.key.keysym.scancode, event.type == SDL_KEYDOWN,
                        event.key.repeat != 0);
            break;
        case SDL_TEXTINPUT: {
            std::lock_guard lock(hookMutex_);
            hooks_->OnTextInput(event.text.text);
            break;
        }
        default:
            break;
    }
}

// Expects pixels: callers convert window coordinates or finger fractions first.
void App::DispatchPointer(PointerEvent::Phase phase, int64_t pointerId, float x, float y, int button) {
    PointerEvent pointer;
    pointer.phase = phase;
    pointer.pointerId = pointerId;
    pointer.x = x;
    pointer.y = y;
    pointer.button = button;
    std::lock_guard lock(hookMutex_);
    hooks_->OnPointer(pointer);
}

void App::DispatchKey(SDL_Keycode key, SDL_Scancode scancode, bool down, bool repeat) {
    KeyEvent keyEvent;
    keyEvent.key = key;
    keyEvent.scancode = scancode;
    keyEvent.down = down;
    keyEvent.repeat = repeat;
    std::lock_guard lock(hookMutex_);
    hooks_->OnKey(keyEvent);
    // Escape counts as the back button on a desktop. OnBackKey comes after OnKey and once per
    // press, since releases and repeats are left out below.
    bool backKey = key == SDLK_ESCAPE || key == SDLK_AC_BACK || scancode == SDL_SCANCODE_AC_BACK;
    if (down && !repeat && backKey) {
        hooks_->OnBackKey();
    }
}

// Keeps one bit per reason, so the game hears only the first pause and the last resume. Minimising
// (0 to 1) calls OnPause, losing focus as well (1 to 3) and restoring (3 to 2) call nothing, and
// regaining focus (2 to 0) calls OnResume.
void App::SetPauseReason(unsigned reason, bool on) {
    std::lock_guard lock(hookMutex_);
    unsigned before = pauseReasons_.load();
    unsigned after = on ? (before | reason) : (before & ~reason);
    // A repeated notice changes nothing, and once OnQuit has been sent the game gets no more
    // pauses or resumes.
    if (before == after || quitNotified_) {
        return;
    }
    // Stored before the hooks are called, so IsPaused already gives the new answer inside them.
    pauseReasons_ = after;
    if (before == 0) {
        hooks_->OnPause();
    } else if (after == 0) {
        // The time spent away is no frame time.
        lastFrameCounter_ = SDL_GetPerformanceCounter();
        nextFrameDeadline_ = 0.0;
        hooks_->OnResume();
    }
}

void App::NotifyQuit() {
    std::lock_guard lock(hookMutex_);
    // A window close, a system termination and Shutdown can all lead here; exchange lets only the
    // first through. Because the lock is taken before the test, a second thread waits until the
    // first one's OnQuit has returned.
    if (quitNotified_.exchange(true)) {
        return;
    }
    hooks_->OnQuit();
}

// Returning 0 drops the event and 1 lets it into the queue, so HandleEvent never sees the
// lifecycle events dealt with below.
int App::EventFilter(void* userdata, SDL_Event* event) {
    // A device sends these from its own thread and expects them handled before the call returns: the
    // game saves in OnPause and OnQuit, and may be killed right after.
    auto* app = static_cast<App*>(userdata);
    switch (event->type) {
        case SDL_APP_WILLENTERBACKGROUND:
            app->SetPauseReason(kBackground, true);
            return 0;
        case SDL_APP_DIDENTERFOREGROUND:
            app->SetPauseReason(kBackground, false);
            return 0;
        case SDL_APP_TERMINATING:
            app->NotifyQuit();
            app->quitRequested_ = true;
            return 0;
        case SDL_APP_LOWMEMORY:
            LogWarning("the system is low on memory");
            return 0;
        default:
            return 1;
    }
}

// Takes the pixel size from the renderer and the window size from the window, and derives the
// pointer scale from the two. Without a window both are equal and the scale is 1; a zero window
// side also falls back to 1 to avoid dividing by zero.
void App::UpdateScreenSize() {
    int pixelWidth = config_.width;
    int pixelHeight = config_.height;
    if (renderer_ != nullptr) {
        SDL_GetRendererOutputSize(renderer_, &pixelWidth, &pixelHeight);
    }
    int windowWidth = pixelWidth;
    int windowHeight = pixelHeight;
    if (window_ != nullptr) {
        SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    }
    pointerScaleX_ =
        windowWidth > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(windowWidth) : 1.0f;
    pointerScaleY_ =
        windowHeight > 0 ? static_cast<float>(pixelHeight) / static_cast<float>(windowHeight) : 1.0f;
    bool changed = pixelWidth != screenWidth_ || pixelHeight != screenHeight_;
    screenWidth_ = pixelWidth;
    screenHeight_ = pixelHeight;
    // The new size is stored first, so the getters agree with the arguments the hook receives.
    // Before OnStart there is nobody to tell.
    if (changed && hooksStarted_) {
        std::lock_guard lock(hookMutex_);
        hooks_->OnScreenResized(screenWidth_, screenHeight_);
    }
}

void App::RenderFrame() {
    // The game may have left a texture as the render target; without this the clear and the frame
    // would go there. Presenting is left to the caller, so that screenshots can be read first.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    std::lock_guard lock(hookMutex_);
    hooks_->OnRender(renderer_);
}

// Sleeps for most of the wait and spins for the rest. At 1/60 s with no deadline yet, the wait is
// 16.67 ms: SDL_Delay gets 15 and the loop below covers what is left. The next deadline builds on
// this one and not on the time of waking, so small errors do not add up.
void App::PaceFrame(double frameSeconds) {
    // A display that refreshes at the target rate paces the loop by itself through vsync.
    if (vsync_ && displayRefreshRate_ > 0 && std::abs(displayRefreshRate_ - targetFrameRate_) <= 2) {
        return;
    }
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    double now = static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
    if (nextFrameDeadline_ <= 0.0 || now - nextFrameDeadline_ > frameSeconds) {
        nextFrameDeadline_ = now;  // first frame, or too far behind to catch up
    }
    nextFrameDeadline_ += frameSeconds;
    double wait = nextFrameDeadline_ - now;
    if (wait > 0.002) {
        SDL_Delay(static_cast<Uint32>((wait - 0.001) * 1000.0));
    }
    while (static_cast<double>(SDL_GetPerformanceCounter()) / frequency < nextFrameDeadline_) {
        // the last millisecond, where a sleep would overshoot
    }
}

// Takes things down in the reverse order of Start, skipping whatever never started. OnShutdown
// goes first, while the renderer still exists, so the game can release textures that belong to it.
void App::Shutdown() {
    if (hooksStarted_) {
        NotifyQuit();
        std::lock_guard lock(hookMutex_);
        hooks_->OnShutdown();
        hooksStarted_ = false;
    }
    if (sdlStarted_) {
        // From this point SDL no longer passes events to this App through the filter.
        SDL_SetEventFilter(nullptr, nullptr);
    }
    // The renderer goes before the surface or window it draws to.
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
    if (target_ != nullptr) {
        SDL_FreeSurface(target_);
        target_ = nullptr;
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (ttfStarted_) {
        TTF_Quit();
        ttfStarted_ = false;
    }
    if (imageStarted_) {
        IMG_Quit();
        imageStarted_ = false;
    }
    if (sdlStarted_) {
        // Last, because the window, the renderer and the image and font libraries all rest on SDL.
        SDL_Quit();
        sdlStarted_ = false;
    }
}

}  // namespace engine
