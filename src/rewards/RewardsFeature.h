#pragma once

namespace engine {
class World;
}

namespace deadrock {

// The templates of the rewards: the idle-cash and daily-reward dialogs so far.
void RegisterRewardsFeature(engine::World& world);

}  // namespace deadrock
