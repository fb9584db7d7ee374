// Cash: the wallets of the continents and the instant-cash items.
#include <algorithm>
#include <cmath>

#include "core/controller/GameBehaviour.h"
#include "core/controller/GameBehaviourDetail.h"
#include "core/data/format/BigNumberFormatter.h"
#include "core/data/format/DoubleChecks.h"
#include "engine/io/Log.h"

namespace deadrock {

using namespace game_behaviour_detail;

// The shortfall goes through DoubleChecks::IsPositive rather than a plain comparison, so that
// helper decides when a balance covers an amount. A negative amount counts as covered; SpendCash
// refuses it before asking.
bool GameBehaviour::HasEnoughCash(double amount, Continent continent) {
    // NaN has no order against a balance, and the negated test below could otherwise report it as
    // covered.
    if (std::isnan(amount)) {
        return false;
    }
    return !DoubleChecks::IsPositive(amount - Hub().GetCash(continent));
}

bool GameBehaviour::HasEnoughCurrentCash(double amount) {
    return HasEnoughCash(amount, CurrentContinentOfSave());
}

bool GameBehaviour::SpendCash(double amount, Continent continent) {
    if (!IsPayableAmount(amount) || !IsValidContinent(continent)) {
        engine::LogWarning("refused to spend {} cash of continent {}", amount,
                           static_cast<int32_t>(continent));
        return false;
    }
    // A shortage is an ordinary event and tells the player with a toast, while the malformed
    // requests above are only logged.
    if (!HasEnoughCash(amount, continent)) {
        ShowToast("Not Enough " + CurrencyName(continent) + " " + CashIcon(continent));
        return false;
    }
    DataManager& hub = Hub();
    engine::LogDebug("Use {}: {}", CurrencyName(continent), BigNumberFormatter::FormatNumber(amount));
    // The floor at 0 keeps any small shortfall the helper lets through from leaving a negative
    // wallet.
    hub.SetCash(std::max(hub.GetCash(continent) - amount, 0.0), continent);
    NotifyCashChanged();
    return true;
}

bool GameBehaviour::SpendCurrentCash(double amount) {
    return SpendCash(amount, CurrentContinentOfSave());
}

void GameBehaviour::AddCash(double amount, Continent continent) {
    if (!IsPayableAmount(amount) || !IsValidContinent(continent)) {
        engine::LogWarning("refused to add {} cash to continent {}", amount, static_cast<int32_t>(continent));
        return;
    }
    DataManager& hub = Hub();
    hub.SetCash(hub.GetCash(continent) + amount, continent);
    // The networth grows with the balance, and SpendCash does not lower it: after adding 100 and
    // spending 40, the balance is up 60 and the networth 100.
    hub.SetNetworth(hub.GetNetworth(continent) + amount, continent);
    NotifyCashChanged();
}

void GameBehaviour::AddCurrentCash(double amount) {
    AddCash(amount, CurrentContinentOfSave());
}

void GameBehaviour::NotifyCashChanged() {
    if (GameController* controller = Controller()) {
        controller->RaiseCashChanged();
    }
}

double GameBehaviour::InstantCashForSeconds(int64_t seconds) {
    if (seconds <= 0) {
        return 0.0;
    }
    const double rate = Hub().CurrentContinentIdleCash();
    // The finite test comes first because std::max would hand a NaN rate through. For 60 seconds
    // at a rate of 40 the floor applies: 60 x 100 / 0.1 = 60,000.
    const double effective = std::isfinite(rate) ? std::max(rate, 100.0) : 100.0;
    return static_cast<double>(seconds) * effective / 0.1;
}

std::string GameBehaviour::InstantCashIcons(int64_t seconds) {
    const std::string icon = CurrentCashIcon();
    return seconds < kManyIconsSeconds ? icon : icon + icon + icon;
}

}  // namespace deadrock
