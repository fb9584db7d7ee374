#pragma once

namespace engine {
class World;
}

namespace deadrock {

// Registers the rate panel's template.
void RegisterRatingFeature(engine::World& world);

}  // namespace deadrock
