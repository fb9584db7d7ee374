// Gems: adding, paying, and paying after the confirm dialog.
#include <algorithm>
#include <utility>

#include "core/controller/GameBehaviour.h"
#include "core/controller/GameBehaviourDetail.h"
#include "engine/io/Log.h"

namespace deadrock {

using namespace game_behaviour_detail;

// A plain comparison without the tolerance helper used for cash. NaN compares false and so is
// never covered; a negative amount passes here and is stopped in SpendSuperCash.
bool GameBehaviour::HasEnoughSuperCash(double amount) {
    return amount <= Hub().GetSuperCash();
}

void GameBehaviour::AddSuperCash(double amount) {
    if (!IsPayableAmount(amount)) {
        engine::LogWarning("refused to add {} gems", amount);
        return;
    }
    DataManager& hub = Hub();
    hub.SetSuperCash(hub.GetSuperCash() + amount);
    // The networth counts gems added and is not reduced by SpendSuperCash, so both setters belong
    // together.
    hub.SetSuperCashNetworth(hub.GetSuperCashNetworth() + amount);
    NotifySuperCashChanged();
}

bool GameBehaviour::SpendSuperCash(double amount, Callback paid) {
    DataManager& hub = Hub();
    // The balance is tested here as well, not only in BuyWithSuperCash, because a confirmed
    // purchase reaches this method later, when the gems may already be gone.
    if (!IsPayableAmount(amount) || amount > hub.GetSuperCash()) {
        engine::LogWarning("refused to spend {} gems of {}", amount, hub.GetSuperCash());
        return false;
    }
    engine::LogDebug("Use SuperCash: {}", amount);
    hub.SetSuperCash(std::max(hub.GetSuperCash() - amount, 0.0));
    // The listeners run before the callback, so they see the reduced balance before the bought
    // goods are handed over. The callback then runs inside this call, before true is returned.
    NotifySuperCashChanged();
    if (paid) {
        paid();
    }
    return true;
}

void GameBehaviour::NotifySuperCashChanged() {
    if (GameController* controller = Controller()) {
        controller->RaiseSuperCashChanged();
    }
}

// Returns nothing, so a caller learns of success only through `paid`; goods handed out after this
// call instead would also be given when the payment is refused or still waiting for the player.
void GameBehaviour::BuyWithSuperCash(double amount, PurchaseMode mode, Callback paid,
                                     const ItemsEntity::Param* item,
                                     engine::Handle<engine::Component> skillShopEntry) {
    IDialogService* dialogs = Dialogs();
    if (!HasEnoughSuperCash(amount)) {
        if (dialogs != nullptr) {
            dialogs->ShowNotEnoughSuperCash();
        }
        return;
    }
    if (mode == PurchaseMode::PayAtOnce) {
        SpendSuperCash(amount, std::move(paid));
        return;
    }
    if (dialogs == nullptr) {
        // Without the confirm dialog nobody can agree to the payment.
        engine::LogWarning("no dialogs: the gem payment of {} is not made", amount);
        return;
    }
    // The balance is tested again when the player confirms, since it may have changed meanwhile.
    dialogs->ShowConfirmPurchase(amount, mode, item, skillShopEntry,
                                 [amount, paid = std::move(paid)] { SpendSuperCash(amount, paid); });
}

}  // namespace deadrock
