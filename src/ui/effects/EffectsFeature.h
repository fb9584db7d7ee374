#pragma once

namespace engine {
class World;
}

namespace deadrock {

// Registers the decorative effects' templates (button and sprite flashes, the sparkle).
void RegisterEffectsFeature(engine::World& world);

}  // namespace deadrock
