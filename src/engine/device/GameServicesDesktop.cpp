#include "engine/device/GameServicesDesktop.h"

#include "engine/device/CloudStore.h"

namespace engine {

bool GameServicesDesktop::IsCloudInitialised() {
    return cloud_.IsInitialised();
}

void GameServicesDesktop::InitialiseCloud() {
    cloud_.Initialise();
}

void GameServicesDesktop::ShowAchievements(std::function<void(const std::string& error)> closed) {
    if (closed) {
        closed("no achievements view on this device");
    }
}

}  // namespace engine
