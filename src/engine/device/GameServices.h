#pragma once

#include <functional>
#include <string>

namespace engine {

// The device's game services as the game uses them: the cloud store's state, starting it, and the
// achievements view, which reports its closing (with an error text, empty when none).
class GameServices {
public:
    virtual ~GameServices() = default;
    virtual bool IsCloudInitialised() = 0;
    virtual void InitialiseCloud() = 0;
    virtual void ShowAchievements(std::function<void(const std::string& error)> closed) = 0;
};

}  // namespace engine
