#pragma once

#include <functional>

namespace engine {
class World;
struct DeviceServices;
}  // namespace engine

namespace deadrock {

// What the game asks of the app shell itself.
struct ShellControls {
    std::function<void(int framesPerSecond)> setTargetFrameRate;
    std::function<void(bool maySleep)> setScreenMaySleep;
};

// The one place where the game is put together: the device services are handed in here once, and every
// feature folder registers its templates and scenes with the world. A new feature adds one line.
class Features {
public:
    static void Install(engine::World& world, const engine::DeviceServices& devices,
                        const ShellControls& shell);
    // Lets go of the device services (before the app destroys them).
    static void Uninstall();
};

}  // namespace deadrock
