#pragma once

namespace engine {
class World;
}

namespace deadrock {

// Registers the settings and statistics dialogs' templates.
void RegisterSettingsFeature(engine::World& world);

}  // namespace deadrock
