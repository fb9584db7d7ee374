#pragma once

namespace engine {
class Scene;
class World;
}  // namespace engine

namespace deadrock {

// The builder of the "Mine" scene: camera, tier background and continent theme, shaft column, elevator,
// warehouse, build effects, barrier, HUD and the controller, wired together. The controller is made
// first, so that it wakes before every other component of the scene.
class MineScene {
public:
    MineScene() = delete;

    static void Build(engine::Scene& scene);
    // The mine's templates ("Prefabs/Mine/...", the star effect), each registered once.
    static void RegisterTemplates(engine::World& world);
};

}  // namespace deadrock
