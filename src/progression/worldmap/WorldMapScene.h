#pragma once

namespace engine {
class Scene;
class World;
}  // namespace engine

namespace deadrock {

// Builds the "WorldMap" scene, loaded over the mine: its canvas with the top bar, the map viewport with
// the three continent bands and their pins, locks and clouds, the bottom bar, the side tabs and panels.
class WorldMapScene {
public:
    WorldMapScene() = delete;

    static constexpr int kCanvasOrder = 20;

    static void RegisterTemplates(engine::World& world);
    static void Build(engine::Scene& scene);
};

}  // namespace deadrock
