/*
 * Ties a manager character to its mine shaft: each override runs the base behaviour first, then
 * carries the change to the shaft, its model or the savegame. An empty shaft handle leaves just
 * the base part.
 */
#include "mine/managers/CorridorManagerCharacter.h"

#include "core/data/DataManager.h"
#include "core/data/save/MineSavegame.h"
#include "economy/CorridorModel.h"
#include "mine/hooks/MineHooks.h"
#include "mine/managers/ManagerDialogs.h"
#include "mine/scene/MineController.h"
#include "mine/shafts/CorridorController.h"

namespace deadrock {

void CorridorManagerCharacter::SetVacant(bool vacant) {
    ManagerCharacter::SetVacant(vacant);
    CorridorController* area = shaft.Get();
    if (area == nullptr) {
        return;
    }
    if (!vacant) {
        area->StartMiners();
    }
    // Set before the income refresh below, so that the refresh runs with the new manager state.
    if (CorridorModel* model = area->Model()) {
        model->HasManager = !vacant;
    }
    if (MineController* controller = GetMineController()) {
        controller->RefreshIncome();
    }
}

void CorridorManagerCharacter::SetSkillState(ManagerSkillState state, bool silent) {
    ManagerCharacter::SetSkillState(state, silent);
    if (CorridorController* area = shaft.Get()) {
        if (state == ManagerSkillState::Active) {
            area->ApplyManagerSkill();
        } else {
            // Every state other than Active clears the effect, so calls that repeat an inactive
            // state land here too.
            area->ClearManagerSkill();
        }
    }
}

void CorridorManagerCharacter::AssignManager(const ManagerEntity::Param& row) {
    ManagerCharacter::AssignManager(row);
    MineSavegame* mine = DataManager::Instance().CurrentMine();
    const ManagerSavegame* record = Record();
    CorridorController* area = shaft.Get();
    // The saved seat changes only if mine, record and shaft all exist; it stores the record's
    // OrderId under the shaft's number.
    if (mine != nullptr && record != nullptr && area != nullptr) {
        mine->SetCorridorManager(area->ShaftNumber(), record->OrderId);
    }
}

// Returns a pointer into the saved dictionary, not a copy, so writes through it change the
// savegame. Null means no current mine or an unknown id.
ManagerSavegame* CorridorManagerCharacter::FindRecord(int32_t orderId) const {
    MineSavegame* mine = DataManager::Instance().CurrentMine();
    if (mine == nullptr) {
        return nullptr;
    }
    auto found = mine->CorridorManagerDictionary.find(orderId);
    return found != mine->CorridorManagerDictionary.end() ? &found->second : nullptr;
}

void CorridorManagerCharacter::OpenManagersDialog() {
    CorridorController* area = shaft.Get();
    // Without a shaft the dialog is asked for number 0.
    ManagerDialogs::ShowShaftManagers(area != nullptr ? area->ShaftNumber() : 0);
}

}  // namespace deadrock
