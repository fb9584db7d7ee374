#pragma once

#include <functional>

namespace engine {

// The social-network SDK: started once, then told each time the app becomes active. While the SDK shows
// its own screens it hides the game and reports it shown again afterwards.
class SocialSdk {
public:
    using Initialised = std::function<void()>;
    // true: the game is shown again; false: the SDK hides it.
    using VisibilityChanged = std::function<void(bool shown)>;

    virtual ~SocialSdk() = default;

    virtual bool IsInitialised() const = 0;
    // Starts the SDK; `onInitialised` runs when the start is over (ask IsInitialised whether it worked).
    // Neither callback runs from inside this call.
    virtual void Initialise(Initialised onInitialised, VisibilityChanged onVisibilityChanged) = 0;
    // Tells the SDK that the app was opened.
    virtual void ActivateApp() = 0;
};

}  // namespace engine
