#pragma once

namespace engine {
class World;
}

namespace deadrock {

// The templates of the rewards: the idle-cash, daily-reward and video-boost dialogs so far.
void RegisterRewardsFeature(engine::World& world);

}  // namespace deadrock
