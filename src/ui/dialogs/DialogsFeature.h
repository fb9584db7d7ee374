#pragma once

namespace engine {
class World;
}

namespace deadrock {

// Registers the shared dialogs' templates (confirm purchase and message).
void RegisterDialogsFeature(engine::World& world);

}  // namespace deadrock
