#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/Achievement.h"
#include "engine/device/GameServices.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/DialogBase.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace deadrock {

// The achievements list of the desktop, where the device has no achievements view of its own: one line
// per achievement of the catalogue with its trophy, name and percent, loaded from the game services each
// time it opens. The settings dialog's game-services button opens it.
class DialogAchievements : public DialogBase {
public:
    using Closed = std::function<void(const std::string& error)>;

    static constexpr std::string_view kTemplatePath = "Prefabs/Dialog/DialogAchievements";
    static constexpr const char* kTitle = "Achievements";
    static constexpr const char* kTrophySprite = "Images/UI/Achievements/trophy";
    static constexpr const char* kLoadingText = "Loading...";
    static constexpr const char* kFailedText = "The achievements could not be loaded.";

    engine::Handle<engine::RectTransform> list;
    engine::Handle<engine::Text> statusText;
    // The lines shown, in order.
    std::vector<engine::Handle<engine::GameObject>> rows;

    static void BuildTemplate(engine::GameObject& root);

    // The achievements view for the game services: the registry's one list dialog, shown and loaded;
    // `closed` runs when the player closes it. Without a registry or services it reports that at once.
    static void Open(Closed closed);

    // Shows the dialog and loads the catalogue and the player's progress; the lines follow when both
    // answers are in. An answer for an earlier opening is ignored.
    void ShowList(engine::GameServices& services, Closed closed);
    // One line per catalogue entry (0 % when the player has no record), then the records the catalogue
    // does not name.
    void Fill(const std::vector<engine::AchievementDescription>& descriptions,
              const std::vector<engine::AchievementProgress>& achievements);
    void Close() override;

    // "100%", "37%": whole percents, rounded down so that nothing unfinished reads as done.
    static std::string PercentText(double percent);
    // The name and percent of a line.
    static std::string NameOf(const engine::GameObject& row);
    static std::string PercentOf(const engine::GameObject& row);

protected:
    void Start() override;

private:
    void OnDescriptions(uint64_t request, std::optional<std::vector<engine::AchievementDescription>> list,
                        const std::string& error);
    void OnAchievements(uint64_t request, std::optional<std::vector<engine::AchievementProgress>> list,
                        const std::string& error);
    void FillWhenComplete();
    void ClearRows();
    void AddRow(const std::string& name, double percent);

    Closed closed_;
    uint64_t request_ = 0;
    bool failed_ = false;
    std::optional<std::vector<engine::AchievementDescription>> descriptions_;
    std::optional<std::vector<engine::AchievementProgress>> achievements_;
};

}  // namespace deadrock
