/*
 * Ties the elevator's manager seat to the elevator itself. Each override runs the shared seat
 * logic first and then passes the result on: occupancy to the cabin and the model, skill state to
 * the area's effect, and the assigned record to the mine.
 */
#include "mine/managers/ElevatorManagerCharacter.h"

#include "core/data/DataManager.h"
#include "core/data/save/MineSavegame.h"
#include "economy/ElevatorModel.h"
#include "mine/elevator/ElevatorCabin.h"
#include "mine/elevator/ElevatorController.h"
#include "mine/managers/ManagerDialogs.h"
#include "mine/scene/MineController.h"

namespace deadrock {

// The base call also sets the skill to Ready through the override below, so a running effect is
// reset before the cabin is called.
void ElevatorManagerCharacter::SetVacant(bool vacant) {
    ManagerCharacter::SetVacant(vacant);
    ElevatorController* area = elevator.Get();
    if (area == nullptr) {
        return;
    }
    if (!vacant) {
        if (ElevatorCabin* cabin = area->cabin.Get()) {
            cabin->Call();
        }
    }
    if (ElevatorModel* model = area->GetElevator()) {
        // The flag is set before the income refresh, which would otherwise run while the model
        // still holds the old occupancy.
        model->HasManager = !vacant;
    }
    if (MineController* controller = GetMineController()) {
        controller->RefreshIncome();
    }
}

void ElevatorManagerCharacter::SetSkillState(ManagerSkillState state, bool silent) {
    ManagerCharacter::SetSkillState(state, silent);
    if (ElevatorController* area = elevator.Get()) {
        if (state == ManagerSkillState::Active) {
            area->ApplyManagerEffect();
        } else {
            // Cooldown and Ready both end the effect; only Active applies it.
            area->ResetManagerEffect();
        }
    }
}

void ElevatorManagerCharacter::AssignManager(const ManagerEntity::Param& row) {
    ManagerCharacter::AssignManager(row);
    // The base call has already written the new manager id into the record handed over here.
    if (MineSavegame* mine = DataManager::Instance().CurrentMine()) {
        mine->SetElevatorManagerSavegame(Record());
    }
}

ManagerSavegame* ElevatorManagerCharacter::FindRecord(int32_t orderId) const {
    MineSavegame* mine = DataManager::Instance().CurrentMine();
    if (mine == nullptr) {
        return nullptr;
    }
    auto found = mine->ElevatorManagerDictionary.find(orderId);
    return found != mine->ElevatorManagerDictionary.end() ? &found->second : nullptr;
}

void ElevatorManagerCharacter::OpenManagersDialog() {
    ManagerDialogs::ShowAreaManagers(3);
}

}  // namespace deadrock
