#pragma once

#include "core/controller/GameController.h"

namespace engine {
class CloudStore;
class World;
struct DeviceServices;
}  // namespace engine

namespace deadrock {

// The game's scenes: the first scene ("Start"), "Init" with the controller and its services, the mine
// ("Mine", a placeholder until the mine scene exists) and the travel stop "LoadMine".
class GameScenes {
public:
    static constexpr const char* kFirstScene = "Start";

    static void Register(engine::World& world, GameController::Platform platform, engine::CloudStore* cloud,
                         const engine::DeviceServices& devices);
};

}  // namespace deadrock
