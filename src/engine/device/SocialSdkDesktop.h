#pragma once

#include "engine/device/SocialSdk.h"

namespace engine {

// The desktop has no social network: the SDK does nothing and reports itself initialised. The start
// callback runs at the next Poll, never inside Initialise.
class SocialSdkDesktop : public SocialSdk {
public:
    bool IsInitialised() const override { return initialised_; }
    void Initialise(Initialised onInitialised, VisibilityChanged onVisibilityChanged) override;
    void ActivateApp() override;
    // Delivers a pending start callback; the shell calls it once a frame.
    void Poll();

    int ActivationCount() const { return activations_; }

private:
    Initialised pendingInitialised_;
    VisibilityChanged visibilityChanged_;
    bool initialised_ = false;
    int activations_ = 0;
};

}  // namespace engine
