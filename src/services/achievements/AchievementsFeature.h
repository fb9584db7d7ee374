#pragma once

namespace engine {
class World;
}

namespace deadrock {

// Registers the achievements list dialog's template.
void RegisterAchievementsFeature(engine::World& world);

}  // namespace deadrock
