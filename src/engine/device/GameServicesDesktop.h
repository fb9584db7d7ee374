#pragma once

#include <functional>
#include <string>

#include "engine/device/GameServices.h"

namespace engine {

class CloudStore;

// The game services on the desktop: the cloud row follows the folder
// cloud store, and since there is no achievements view here, "closing" it reports that at once.
class GameServicesDesktop : public GameServices {
public:
    explicit GameServicesDesktop(CloudStore& cloud) : cloud_(cloud) {}

    bool IsCloudInitialised() override;
    void InitialiseCloud() override;
    void ShowAchievements(std::function<void(const std::string& error)> closed) override;

private:
    CloudStore& cloud_;
};

}  // namespace engine
