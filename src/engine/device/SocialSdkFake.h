#pragma once

#include <utility>

#include "engine/device/SocialSdk.h"

namespace engine {

// A scriptable social SDK for tests: it starts only when told (FinishInitialise), may fail to start, and
// can hide and show the game on request.
class SocialSdkFake : public SocialSdk {
public:
    // Already up before the game asks (as after a restart of the game's scenes).
    void SetInitialised(bool initialised) { initialised_ = initialised; }

    bool IsInitialised() const override { return initialised_; }
    void Initialise(Initialised onInitialised, VisibilityChanged onVisibilityChanged) override {
        ++initialiseCalls_;
        onInitialised_ = std::move(onInitialised);
        onVisibilityChanged_ = std::move(onVisibilityChanged);
    }
    void ActivateApp() override { ++activations_; }

    // Ends a start that Initialise began: successful or not, the start callback runs.
    void FinishInitialise(bool succeeded) {
        initialised_ = succeeded;
        if (onInitialised_) {
            onInitialised_();
        }
    }
    // The SDK hides the game (false) or shows it again (true).
    void ChangeVisibility(bool shown) {
        if (onVisibilityChanged_) {
            onVisibilityChanged_(shown);
        }
    }

    int InitialiseCalls() const { return initialiseCalls_; }
    int Activations() const { return activations_; }

private:
    Initialised onInitialised_;
    VisibilityChanged onVisibilityChanged_;
    bool initialised_ = false;
    int initialiseCalls_ = 0;
    int activations_ = 0;
};

}  // namespace engine
