// Prestige: opening the prestige dialog and the income factor of a prestige level.
#include <cmath>

#include "core/controller/GameBehaviour.h"
#include "core/controller/GameBehaviourDetail.h"
#include "core/data/format/DoubleChecks.h"
#include "engine/io/Log.h"

namespace deadrock {

using namespace game_behaviour_detail;

// Only opens the dialog; the reset of the mine and its higher level are made by
// GameController::PrestigeMine.
void GameBehaviour::OpenPrestige(int32_t mineIndex) {
    DataManager& hub = Hub();
    if (mineIndex < 0 || static_cast<size_t>(mineIndex) >= hub.savegame.mines.size()) {
        engine::LogWarning("no prestige for mine {}: not owned", mineIndex);
        return;
    }
    const MineSavegame& mine = hub.savegame.mines[static_cast<size_t>(mineIndex)];
    const int32_t levels = hub.MineFactorsCount(mine.MineIndex);
    // Levels count from 0, so the last one is the number of rows minus 1: with 4 rows a mine at
    // level 3 gets the toast instead of the dialog.
    if (mine.PrestigeCount >= levels - 1) {
        ShowToast("More Prestige Level Coming Soon!");
        return;
    }
    if (IDialogService* dialogs = Dialogs()) {
        dialogs->ShowPrestige(mine.ContinentIndex, mine.MineIndex);
    }
}

void GameBehaviour::OpenPrestigeForMine(int32_t continent, int32_t mine) {
    // A mine that is not owned needs no test here, because OpenPrestige checks the resulting
    // position against the savegame's list.
    OpenPrestige(GlobalMineIndex(continent, mine));
}

void GameBehaviour::OpenPrestigeForCurrentMine() {
    GameController* controller = Controller();
    IMineSceneController* mineScene = controller ? controller->MineController() : nullptr;
    // The mine scene's own index is preferred, and the savegame's serves when no mine scene is
    // registered. The continent comes from the savegame in both cases.
    const int32_t mine = mineScene ? mineScene->CurrentMineIndex() : Hub().savegame.CurrentMineIndex();
    OpenPrestigeForMine(static_cast<int32_t>(CurrentContinentOfSave()), mine);
}

double GameBehaviour::PrestigeIncomeFactor(int32_t mineIndex, int32_t prestigeLevel) {
    GameController* controller = Controller();
    const MineModel* model = controller ? controller->GetMineModel(mineIndex) : nullptr;
    const DataManager& hub = Hub();
    // A negative index is caught by the first test, since GetMineModel returns nullptr for it, so
    // the cast to size_t only ever sees valid positions.
    if (model == nullptr || static_cast<size_t>(mineIndex) >= hub.savegame.mines.size()) {
        return 1.0;
    }
    const double base = model->Factors().BaseFactor();
    // Answered before the rows are looked up, so the unchanged factor does not depend on them.
    if (prestigeLevel == -1) {
        return base;
    }
    const MineSavegame& mine = hub.savegame.mines[static_cast<size_t>(mineIndex)];
    const MineFactorsEntity::Param* target = hub.FindMineFactors(mine.MineIndex, prestigeLevel);
    const MineFactorsEntity::Param* current = hub.FindMineFactors(mine.MineIndex, mine.PrestigeCount);
    if (target == nullptr || current == nullptr || DoubleChecks::IsZero(target->factor) ||
        DoubleChecks::IsZero(current->factor)) {
        return 1.0;
    }
    // Dividing by the current level's factor takes its share out of the base before the target's
    // goes in: a base of 6 with a current factor of 2 and a target of 5 gives 6 x 5 / 2 = 15.
    const double scaled = base * target->factor / current->factor;
    return std::isfinite(scaled) ? scaled : 1.0;
}

}  // namespace deadrock
