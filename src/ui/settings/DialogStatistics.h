#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/DialogBase.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace deadrock {

class DataManager;
struct MineSavegame;

// The player's statistics: per unlocked continent the cash ever earned there and its idle income, per
// owned mine its income, production multiplier, total level, workers, managers and open shafts, with
// totals over all mines. It changes nothing and rewrites every text on each frame while it is open, so it
// follows the wallet and the mines.
class DialogStatistics : public DialogBase {
public:
    static constexpr std::string_view kTemplatePath = "Prefabs/Dialog/DialogSettingStatistic";
    static constexpr const char* kTitle = "Statistics";
    // One row per mine a player can own.
    static constexpr int32_t kMineRows = 15;

    // The counted figures of one mine.
    struct MineFigures {
        int64_t levels = 0;
        int64_t workers = 0;
        int64_t managers = 0;
        int64_t openShafts = 0;
    };

    engine::Handle<engine::Text> totalsText;
    engine::Handle<engine::Text> continent0Text;
    engine::Handle<engine::Text> continent1Header;
    engine::Handle<engine::Text> continent1Text;
    engine::Handle<engine::Text> continent2Header;
    engine::Handle<engine::Text> continent2Text;
    std::vector<engine::Handle<engine::Text>> mineNameTexts;
    std::vector<engine::Handle<engine::Text>> mineCaptionTexts;
    std::vector<engine::Handle<engine::Text>> mineValueTexts;
    // The scrolled list holding the mine rows; its height follows the rows shown.
    engine::Handle<engine::RectTransform> mineList;

    // The template's builder: the frame, the totals, the three continent blocks and the mine rows.
    static void BuildTemplate(engine::GameObject& root);

    // Levels, workers, hired managers and open shafts of a mine, from its levels and the design tables.
    static MineFigures CountMine(const MineSavegame& mine, const DataManager& hub);
    // A continent's two lines: cash ever earned and idle income per second.
    static std::string ContinentLines(int32_t continent, const DataManager& hub);

    // Rewrites every text from the savegame and the mine models.
    void Refresh();

protected:
    void Start() override;
    void Update() override;

private:
    static void SetShown(engine::GameObject* object, bool shown);
};

}  // namespace deadrock
