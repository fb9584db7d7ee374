#pragma once

namespace engine {
class World;
}  // namespace engine

namespace deadrock {

// Registers the upgrade dialog and its statistic row.
void RegisterUpgradeFeature(engine::World& world);

}  // namespace deadrock
