#pragma once

namespace engine {
class World;
}  // namespace engine

namespace deadrock {

// Registers the managers' templates: the managers dialog, its card and the sell dialog.
void RegisterManagersFeature(engine::World& world);

}  // namespace deadrock
