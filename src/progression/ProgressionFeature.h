#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace deadrock {

// Registers the progression's dialog templates and the templates of the world map's rows.
void RegisterProgressionFeature(engine::World& world);
// Adds the progression's long-lived services under the game controller's object ("Init").
void CreateProgressionServices(engine::GameObject& controllerObject);

}  // namespace deadrock
