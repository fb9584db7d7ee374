#pragma once

namespace engine {
class World;
}  // namespace engine

namespace deadrock {

// Registers the mine-shaft overview dialog.
void RegisterOverviewFeature(engine::World& world);

}  // namespace deadrock
