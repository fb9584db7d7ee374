#pragma once

namespace engine {
class World;
}

namespace deadrock {

// Registers the templates of every mine feature folder (the scene's pieces, managers, upgrade dialog,
// overview). The app calls it once for its world; tests and benchmarks call it for theirs.
void RegisterMineFeatures(engine::World& world);

}  // namespace deadrock
