/*
 * Polls once per update for a fresh press, from the injected source when one is set and otherwise
 * from SDL's keyboard state, and reloads the active scene by name.
 */
#include "core/runtime/ReloadSceneKey.h"

#include <SDL_keyboard.h>

#include "engine/io/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace deadrock {

bool ReloadSceneKey::KeyboardKeyWentDown() {
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    const SDL_Scancode scancode = SDL_GetScancodeFromKey(key);
    // A key without a scancode, or one beyond SDL's array, counts as up.
    const bool down =
        state != nullptr && scancode > SDL_SCANCODE_UNKNOWN && scancode < count && state[scancode] != 0;
    // Holding the key over several calls gives true only on the first.
    const bool wentDown = down && !wasDown_;
    wasDown_ = down;
    return wentDown;
}

void ReloadSceneKey::Update() {
    const bool wentDown = keyWentDown_ ? keyWentDown_(key) : KeyboardKeyWentDown();
    if (!wentDown) {
        return;
    }
    engine::SceneManager& scenes = GetWorld().Scenes();
    const engine::Scene* active = scenes.ActiveScene();
    if (active == nullptr) {
        return;
    }
    // A local copy, so the name does not depend on the scene object during the load.
    const std::string name = active->Name();
    engine::LogDebug("reloading the scene \"{}\"", name);
    scenes.LoadScene(name, engine::LoadSceneMode::Single);
}

}  // namespace deadrock
