// Skill points: per continent, capped at the continent's maximum ever earned.
#include <algorithm>

#include "core/controller/GameBehaviour.h"
#include "core/controller/GameBehaviourDetail.h"
#include "engine/io/Log.h"

namespace deadrock {

using namespace game_behaviour_detail;

// Compares only; a negative amount would pass, which is why SpendSkillPoints refuses it first.
bool GameBehaviour::HasEnoughSkillPoints(int32_t amount, Continent continent) {
    return Hub().GetSkillPoints(continent) >= amount;
}

bool GameBehaviour::SpendSkillPoints(int32_t amount, Continent continent) {
    if (amount < 0 || !IsValidContinent(continent)) {
        engine::LogWarning("refused to spend {} skill points of continent {}", amount,
                           static_cast<int32_t>(continent));
        return false;
    }
    if (!HasEnoughSkillPoints(amount, continent)) {
        ShowToast("Not Enough Skill Points " + SkillPointIcon(continent));
        return false;
    }
    DataManager& hub = Hub();
    // Only the balance falls. The earned total stays, so spending makes no room under the maximum:
    // with 100 of 100 earned and 60 spent, no further point can be added.
    hub.SetSkillPoints(std::max(hub.GetSkillPoints(continent) - amount, 0), continent);
    if (GameController* controller = Controller()) {
        controller->RaiseSkillPointsChanged();
    }
    return true;
}

void GameBehaviour::AddSkillPoints(int32_t amount, Continent continent, bool showPopup,
                                   engine::Handle<engine::GameObject> origin) {
    if (amount < 0 || !IsValidContinent(continent)) {
        engine::LogWarning("refused to add {} skill points to continent {}", amount,
                           static_cast<int32_t>(continent));
        return;
    }
    DataManager& hub = Hub();
    // 64 bits, so that the sum with the amount cannot overflow before it is capped.
    const int64_t earned = hub.GetSkillPointNetworth(continent);
    const int64_t max = hub.MaxSkillPoints(continent);
    // With a maximum of 50 and 45 earned, 10 points give a new total of 50, so 5 are added. With
    // 60 already earned the difference is -10, which becomes 0.
    const int64_t newEarned = std::min(max, earned + amount);
    // Points beyond the maximum are lost; a total already past it (older data) takes nothing and keeps.
    const auto added = static_cast<int32_t>(std::max<int64_t>(newEarned - earned, 0));
    // Balance and earned total move by the same number, the capped one.
    if (added > 0) {
        hub.SetSkillPoints(hub.GetSkillPoints(continent) + added, continent);
        hub.SetSkillPointNetworth(static_cast<int32_t>(earned + added), continent);
    }
    if (showPopup) {
        ItemsEntity::Param row;
        row.type = ItemsEntity::kSkillPoints;
        row.skillID = static_cast<int32_t>(continent);
        // The popup names the points really added, which may be fewer than asked for, or 0.
        row.skillPoint = added;
        ShowReceivePopup(kYouReceive, row, CurrentContinentOfSave());
    }
    if (added > 0) {
        // Icons fly only when points arrived, at most kMaxSkillPointIcons of them.
        if (IFlyingIconService* icons = FlyingIcons()) {
            icons->FlyIcons(SkillPointTypeOf(continent), origin, FlyingIconKind::SkillPoints,
                            std::min(added, kMaxSkillPointIcons));
        }
    }
    // Raised even when the cap left nothing to add.
    if (GameController* controller = Controller()) {
        controller->RaiseSkillPointsChanged();
    }
}

}  // namespace deadrock
