/*
 * Forwards the cloud calls to the referenced store and answers an achievements request before it
 * returns.
 */
#include "app/DesktopGameServices.h"

#include "engine/device/CloudStore.h"

namespace deadrock {

bool DesktopGameServices::IsCloudInitialised() {
    return cloud_.IsInitialised();
}

void DesktopGameServices::InitialiseCloud() {
    cloud_.Initialise();
}

void DesktopGameServices::ShowAchievements(std::function<void(const std::string& error)> closed) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (closed) {
        closed("no achievements view on this device");
    }
}

}  // namespace deadrock
