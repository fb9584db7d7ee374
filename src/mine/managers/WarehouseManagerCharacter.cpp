/*
 * Carries seat changes over to the warehouse: the shared seat behaviour of the base class runs
 * first, then the workers, the model or the savegame follow.
 */
#include "mine/managers/WarehouseManagerCharacter.h"

#include "core/data/DataManager.h"
#include "core/data/save/MineSavegame.h"
#include "economy/WarehouseModel.h"
#include "mine/managers/ManagerDialogs.h"
#include "mine/scene/MineController.h"
#include "mine/warehouse/WarehouseController.h"

namespace deadrock {

void WarehouseManagerCharacter::SetVacant(bool vacant) {
    ManagerCharacter::SetVacant(vacant);
    WarehouseController* area = warehouse.Get();
    if (area == nullptr) {
        return;
    }
    if (!vacant) {
        area->StartWorkers();
    }
    // The flag is set before the income refresh, so that the refresh can take the new value into
    // account.
    if (WarehouseModel* model = area->Model()) {
        model->HasManager = !vacant;
    }
    if (MineController* controller = GetMineController()) {
        controller->RefreshIncome();
    }
}

void WarehouseManagerCharacter::SetSkillState(ManagerSkillState state, bool silent) {
    ManagerCharacter::SetSkillState(state, silent);
    if (WarehouseController* area = warehouse.Get()) {
        // Ready and Cooldown both reset the effect, so it lasts only while the skill is active.
        if (state == ManagerSkillState::Active) {
            area->ApplyManagerEffect();
        } else {
            area->ResetManagerEffect();
        }
    }
}

void WarehouseManagerCharacter::AssignManager(const ManagerEntity::Param& row) {
    ManagerCharacter::AssignManager(row);
    if (MineSavegame* mine = DataManager::Instance().CurrentMine()) {
        mine->SetGroundManagerSavegame(Record());
    }
}

ManagerSavegame* WarehouseManagerCharacter::FindRecord(int32_t orderId) const {
    MineSavegame* mine = DataManager::Instance().CurrentMine();
    if (mine == nullptr) {
        return nullptr;
    }
    // The result points into the dictionary itself and is lost when the record is erased or
    // ManagerRoster::Repair replaces the map, so look it up again instead of keeping it.
    auto found = mine->GroundManagerDictionary.find(orderId);
    return found != mine->GroundManagerDictionary.end() ? &found->second : nullptr;
}

void WarehouseManagerCharacter::OpenManagersDialog() {
    ManagerDialogs::ShowAreaManagers(2);
}

}  // namespace deadrock
