#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace engine {
class CloudStore;
}

namespace deadrock {

// Runs the start of the game from the first scene: starts the cloud store, loads "Init" (the controller)
// on top of the first scene and, a moment later, the playable scene "Mine".
class StartupSequence : public engine::Component {
public:
    static constexpr double kMineDelaySeconds = 2.5;

    explicit StartupSequence(engine::CloudStore* cloud) : cloud_(cloud) {}

protected:
    void Start() override;

private:
    engine::Routine EnterMine();

    engine::CloudStore* cloud_;
};

}  // namespace deadrock
