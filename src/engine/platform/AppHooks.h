#pragma once

#include <cstdint>

#include <SDL.h>

namespace engine {

class App;

// A press, release or movement of the mouse or of a finger, in screen pixels (the renderer's output,
// so high-DPI screens report real pixels).
struct PointerEvent {
    enum class Phase { Down, Up, Move, Drag };  // Drag: moving while pressed

    Phase phase = Phase::Move;
    // -1 for the mouse; a touch's finger id otherwise.
    int64_t pointerId = -1;
    float x = 0.0f;
    float y = 0.0f;
    // 1 left, 2 middle, 3 right; touches report 1.
    int button = 1;
};

struct KeyEvent {
    SDL_Keycode key = SDLK_UNKNOWN;
    SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN;
    bool down = true;
    bool repeat = false;
};

// What the shell calls on the game. Every call comes from the main loop's thread, one at a time; the
// shell serialises the calls a mobile system makes from its own thread (pause, quit) with the loop.
class AppHooks {
public:
    virtual ~AppHooks() = default;

    // After the window, renderer and font/image libraries are ready. False stops the start (exit code 1).
    virtual bool OnStart(App& app) {
        (void)app;
        return true;
    }
    // Once a frame, with the real seconds since the previous frame (1/60 in headless runs).
    virtual void OnFrame(double unscaledDt) { (void)unscaledDt; }
    // Draws the frame; the shell has cleared the target and presents afterwards.
    virtual void OnRender(SDL_Renderer* renderer) { (void)renderer; }
    virtual void OnPointer(const PointerEvent& event) { (void)event; }
    virtual void OnKey(const KeyEvent& event) { (void)event; }
    // Typed text (UTF-8), while text input is on (SDL_StartTextInput).
    virtual void OnTextInput(const char* utf8) { (void)utf8; }
    // Mouse wheel: positive y scrolls up, as SDL reports it.
    virtual void OnWheel(float dx, float dy) {
        (void)dx;
        (void)dy;
    }
    // Escape on desktop, the system back button on a device (key down only).
    virtual void OnBackKey() {}
    // The app goes to the background (minimised, focus lost, or the device's home button): save now.
    virtual void OnPause() {}
    virtual void OnResume() {}
    // The app is closing: the last chance to save. Called once.
    virtual void OnQuit() {}
    // The screen's pixel size changed.
    virtual void OnScreenResized(int width, int height) {
        (void)width;
        (void)height;
    }
    // Before the renderer goes away: free textures, fonts and anything else made with it.
    virtual void OnShutdown() {}
};

}  // namespace engine
