#pragma once

#include <functional>
#include <utility>

#include <SDL_keycode.h>

#include "engine/scene/Component.h"

namespace deadrock {

// A debug aid: when its key goes down, the active scene is loaded again, alone.
class ReloadSceneKey : public engine::Component {
public:
    // Whether the key went down since the previous frame.
    using KeyWentDown = std::function<bool(SDL_Keycode key)>;

    SDL_Keycode key = SDLK_r;

    ReloadSceneKey() = default;
    // Reads the key from the given source instead of the keyboard.
    explicit ReloadSceneKey(KeyWentDown keyWentDown) : keyWentDown_(std::move(keyWentDown)) {}

protected:
    void Update() override;

private:
    bool KeyboardKeyWentDown();

    KeyWentDown keyWentDown_;
    bool wasDown_ = false;
};

}  // namespace deadrock
