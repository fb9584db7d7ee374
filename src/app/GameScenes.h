#pragma once

#include "app/Features.h"

namespace engine {
class World;
struct DeviceServices;
}  // namespace engine

namespace deadrock {

// The game's scenes: the first scene ("Start"), "Init" with the controller and its services, the mine
// ("Mine", a placeholder until the mine scene exists) and the travel stop "LoadMine".
class GameScenes {
public:
    static constexpr const char* kFirstScene = "Start";

    static void Register(engine::World& world, const engine::DeviceServices& devices,
                         const ShellControls& shell);
};

}  // namespace deadrock
