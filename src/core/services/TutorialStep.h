#pragma once

#include <cstdint>

namespace deadrock {

// The tutorial's steps, in the numbering the screens request and complete them by.
enum class TutorialStep : int32_t {
    OpenFirstShaft = 0,
    TapMiner = 1,
    TapElevator = 2,
    TapTransporter = 3,
    TapShaftLevel = 4,
    BuyShaftLevel = 5,
    EarnedMoneyStory = 6,
    TapManagerSeat = 7,
    HireManager = 8,
    OpenShop = 9,
    UseShopItem = 10,
    OpenAdBoost = 11,
    SafeContinentStory = 12,
    OpenSecondShaft = 13,
    LaboratoryIntro = 14,
    WorkshopIntro = 15,
    CloseUpgradeDialog = 16,
    CloseShop = 17,
    CloseManagerDialog = 18,
    TapMole = 19,
    ActivateManagerSkill = 20,
};

inline constexpr int32_t kTutorialStepCount = 21;

constexpr int32_t StepNumber(TutorialStep step) {
    return static_cast<int32_t>(step);
}

}  // namespace deadrock
