#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/Achievement.h"

namespace engine {

// The device's game services as the game uses them: sign-in, achievements (report progress, load the
// catalogue and the player's records), the cloud store's state, starting it, and the achievements view,
// which reports its closing (with an error text, empty when none). Completions never run inside the call
// that asked for them; they come on a later frame.
class GameServices {
public:
    using SignedIn = std::function<void(bool signedIn)>;
    using Reported = std::function<void(bool succeeded, const std::string& error)>;
    // The list is missing when the load failed; the error text is empty when none.
    using DescriptionsLoaded = std::function<void(
        std::optional<std::vector<AchievementDescription>> descriptions, const std::string& error)>;
    using AchievementsLoaded = std::function<void(
        std::optional<std::vector<AchievementProgress>> achievements, const std::string& error)>;

    virtual ~GameServices() = default;

    virtual bool IsSignedIn() = 0;
    virtual void SignIn(SignedIn done) = 0;
    // Progress 0 to 100 of one achievement.
    virtual void ReportProgress(const std::string& id, double percent, Reported done) = 0;
    virtual void LoadAchievementDescriptions(DescriptionsLoaded done) = 0;
    virtual void LoadAchievements(AchievementsLoaded done) = 0;

    virtual bool IsCloudInitialised() = 0;
    virtual void InitialiseCloud() = 0;
    virtual void ShowAchievements(std::function<void(const std::string& error)> closed) = 0;
};

}  // namespace engine
