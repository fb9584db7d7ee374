#pragma once

namespace engine {
class World;
}

namespace deadrock {

// Registers the ranking dialog's and its row's templates.
void RegisterRankingFeature(engine::World& world);

}  // namespace deadrock
