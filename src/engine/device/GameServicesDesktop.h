#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/device/GameServices.h"

namespace engine {

class CloudStore;

// The game services on the desktop. The player is signed in at once; achievements are kept in
// "achievements.json" in the save folder (written atomically, the highest percent of each kept; a damaged
// file is set aside as "achievements.json.damaged" and the list starts empty). The reports of a frame are
// written together at the next poll (or when the services end). The catalogue is what the
// game configured. The cloud row follows the folder cloud store. The achievements view is the one the
// game installs; without one, "closing" it reports that there is none. Every completion runs at the next
// Poll, which the shell calls once a frame.
class GameServicesDesktop : public GameServices {
public:
    static constexpr const char* kFileName = "achievements.json";
    // Opens the game's own view; it calls `closed` when the player closes it.
    using AchievementsView = std::function<void(std::function<void(const std::string& error)> closed)>;

    GameServicesDesktop(CloudStore& cloud, std::filesystem::path folder);
    ~GameServicesDesktop() override;
    GameServicesDesktop(const GameServicesDesktop&) = delete;
    GameServicesDesktop& operator=(const GameServicesDesktop&) = delete;

    void SetCatalogue(std::vector<AchievementDescription> catalogue) { catalogue_ = std::move(catalogue); }
    void SetAchievementsView(AchievementsView view) { view_ = std::move(view); }

    bool IsSignedIn() override { return true; }
    void SignIn(SignedIn done) override;
    void ReportProgress(const std::string& id, double percent, Reported done) override;
    void LoadAchievementDescriptions(DescriptionsLoaded done) override;
    void LoadAchievements(AchievementsLoaded done) override;

    bool IsCloudInitialised() override;
    void InitialiseCloud() override;
    void ShowAchievements(std::function<void(const std::string& error)> closed) override;

    // Writes what was reported, then runs the completions asked for before this call.
    void Poll();
    // Writes what was reported; nothing when nothing changed.
    void Flush();

    const std::vector<AchievementProgress>& Achievements() const { return achievements_; }
    const std::filesystem::path& FilePath() const { return file_; }

private:
    void Load();
    bool Store() const;
    void Later(std::function<void()> completion) { queued_.push_back(std::move(completion)); }

    CloudStore& cloud_;
    std::filesystem::path file_;
    std::vector<AchievementDescription> catalogue_;
    std::vector<AchievementProgress> achievements_;
    std::vector<std::function<void()>> queued_;
    AchievementsView view_;
    bool dirty_ = false;
    bool lastWriteOk_ = true;
};

}  // namespace engine
