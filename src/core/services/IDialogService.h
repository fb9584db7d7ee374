#pragma once

#include <cstdint>
#include <functional>

#include "core/data/tables/ItemsEntity.h"
#include "core/services/PurchaseMode.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace deadrock {

// The dialogs the component base and the controller open, and the registry's own operations.
class IDialogService {
public:
    virtual ~IDialogService() = default;

    // The not-enough-gems dialog.
    virtual void ShowNotEnoughSuperCash() = 0;
    // The confirm dialog of a gem payment; `onConfirm` runs only when the player confirms. `item` and
    // `skillShopEntry` may be empty; the item row outlives the dialog (it is a design-table row).
    virtual void ShowConfirmPurchase(double amount, PurchaseMode mode, const ItemsEntity::Param* item,
                                     engine::Handle<engine::Component> skillShopEntry,
                                     std::function<void()> onConfirm) = 0;
    // The prestige dialog, filled for a mine (continent, mine index within it).
    virtual void ShowPrestige(int32_t continent, int32_t mineIndex) = 0;
    // The back key; true when a dialog used it.
    virtual bool HandleBackKey() = 0;
    // Closes every open dialog.
    virtual void CloseAllDialogs() = 0;
    // The three manager dialogs drop their rows, so that they are rebuilt for the next mine.
    virtual void ResetManagerLists() = 0;
};

}  // namespace deadrock
