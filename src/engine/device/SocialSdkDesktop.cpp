/*
 * Counts as started as soon as Initialise is called, but holds the start callback until Poll.
 */
#include "engine/device/SocialSdkDesktop.h"

#include <utility>

#include "engine/io/Log.h"

namespace engine {

void SocialSdkDesktop::Initialise(Initialised onInitialised, VisibilityChanged onVisibilityChanged) {
    initialised_ = true;
    pendingInitialised_ = std::move(onInitialised);
    visibilityChanged_ = std::move(onVisibilityChanged);
}

void SocialSdkDesktop::ActivateApp() {
    ++activations_;
    LogDebug("social network: app activated");
}

void SocialSdkDesktop::Poll() {
    if (pendingInitialised_) {
        // Moved out and cleared before the call, so it runs once, and a callback that calls
        // Initialise again has its new callback kept for the next Poll.
        Initialised callback = std::move(pendingInitialised_);
        pendingInitialised_ = nullptr;
        callback();
    }
}

}  // namespace engine
