#pragma once

namespace engine {
class World;
}

namespace deadrock {

// Registers the reward popup's and the flying icons' templates.
void RegisterFeedbackFeature(engine::World& world);

}  // namespace deadrock
