#pragma once

namespace engine {
class World;
}

namespace deadrock {

// The tutorial's template ("Prefabs/UI/Tutorial": canvas, focus, speech box and both arrows).
void RegisterTutorialFeature(engine::World& world);

}  // namespace deadrock
