#pragma once

#include <functional>
#include <string>

#include "ui/settings/DialogSetting.h"

namespace engine {
class CloudStore;
}

namespace deadrock {

// What the settings dialog asks of the game services on the desktop: the cloud row follows the folder
// cloud store, and since there is no achievements view here, "closing" it reports that at once.
class DesktopGameServices : public DialogSetting::GameServices {
public:
    explicit DesktopGameServices(engine::CloudStore& cloud) : cloud_(cloud) {}

    bool IsCloudInitialised() override;
    void InitialiseCloud() override;
    void ShowAchievements(std::function<void(const std::string& error)> closed) override;

private:
    engine::CloudStore& cloud_;
};

}  // namespace deadrock
