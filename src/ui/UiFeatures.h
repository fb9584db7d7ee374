#pragma once

namespace engine {
class World;
}

namespace deadrock {

// Registers the templates of every UI feature folder (dialogs, settings, feedback, effects). The app
// calls it once for its world; tests call it for theirs.
void RegisterUiFeatures(engine::World& world);

}  // namespace deadrock
