/*
 * Fetches the dialog from the controller on each call and passes it on, null included, to
 * MineHooks::ShowDialog, whose result is returned.
 */
#include "mine/managers/ManagerDialogs.h"

#include "mine/hooks/MineHooks.h"
#include "mine/managers/DialogManager.h"
#include "ui/dialogs/DialogController.h"

namespace deadrock {

bool ManagerDialogs::ShowShaftManagers(int32_t shaftNumber) {
    DialogController* dialogs = MineHooks::Dialogs();
    DialogBase* dialog = dialogs != nullptr ? dialogs->GetShaftManagerDialog() : nullptr;
    // The number must be in place before the dialog is shown, since the getter is not told which
    // shaft is meant. For a null dialog or one of another type the cast gives null and the step is
    // skipped.
    if (auto* managers = dynamic_cast<DialogManager*>(dialog)) {
        managers->shaftNumber = shaftNumber;
    }
    return MineHooks::ShowDialog(dialog, "managers dialog of a mine shaft");
}

bool ManagerDialogs::ShowAreaManagers(int32_t areaKind) {
    DialogController* dialogs = MineHooks::Dialogs();
    if (areaKind == 3) {
        return MineHooks::ShowDialog(dialogs != nullptr ? dialogs->GetElevatorManagerDialog() : nullptr,
                                     "managers dialog of the elevator");
    }
    return MineHooks::ShowDialog(dialogs != nullptr ? dialogs->GetWarehouseManagerDialog() : nullptr,
                                 "managers dialog of the warehouse");
}

}  // namespace deadrock
