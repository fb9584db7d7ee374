#pragma once

// Helpers shared by the files that implement GameBehaviour (one per concern); not part of its interface.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "core/controller/GameController.h"
#include "core/data/DataManager.h"
#include "core/data/Enums.h"

namespace deadrock::game_behaviour_detail {

inline constexpr const char* kYouReceive = "You Receive";
inline constexpr const char* kYouActivate = "You Activate";

inline size_t ContinentSlot(Continent continent) {
    const auto value = static_cast<int32_t>(continent);
    return IsContinent(value) ? static_cast<size_t>(value) : 0;
}

inline bool IsValidContinent(Continent continent) {
    return IsContinent(static_cast<int32_t>(continent));
}

// Amounts of money the wallet accepts: finite and not negative.
inline bool IsPayableAmount(double amount) {
    return std::isfinite(amount) && amount >= 0.0;
}

inline DataManager& Hub() {
    return DataManager::Instance();
}

inline IFlyingIconService* FlyingIcons() {
    GameController* controller = GameBehaviour::Controller();
    return controller ? controller->FlyingIconEffect() : nullptr;
}

inline IDialogService* Dialogs() {
    GameController* controller = GameBehaviour::Controller();
    return controller ? controller->DialogController() : nullptr;
}

}  // namespace deadrock::game_behaviour_detail
