/*
 * Switches the seat's object on when asked to show it, and answers a restore with a log line that
 * leaves the seat's state unchanged.
 */
#include "mine/hooks/VacantManagerSeat.h"

#include "core/data/save/ManagerSavegame.h"
#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"

namespace deadrock {

void VacantManagerSeat::ShowSeat() {
    GetGameObject().SetActive(true);
}

void VacantManagerSeat::RestoreFromSave(const ManagerSavegame& manager) {
    engine::LogInfo("manager seat of {}: saved manager {} not seated (no manager characters yet)", area_,
                    manager.OrderId);
}

}  // namespace deadrock
