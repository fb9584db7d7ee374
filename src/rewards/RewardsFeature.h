#pragma once

namespace engine {
class World;
}

namespace deadrock {

// The templates of the rewards: the idle-cash, daily-reward, video-boost and boost-overview dialogs.
void RegisterRewardsFeature(engine::World& world);

}  // namespace deadrock
