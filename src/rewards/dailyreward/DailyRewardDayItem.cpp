/*
 * Shows one day's state by switching sprites, texts and child objects through handles; an empty
 * handle is skipped, so a cell with fewer widgets still works.
 */
#include "rewards/dailyreward/DailyRewardDayItem.h"

#include <string>

#include "core/data/format/BigNumberFormatter.h"
#include "ui/style/IconCatalog.h"

namespace deadrock {

namespace {

void SetShown(engine::Component* component, bool shown) {
    if (component != nullptr) {
        component->GetGameObject().SetActive(shown);
    }
}

}  // namespace

void DailyRewardDayItem::SetClaimed(bool claimed) {
    SetShown(claimedMark.Get(), claimed);
    SetShown(claimedOverlay.Get(), claimed);
}

// Reads isWeekend at the call, so a later change of that flag shows only after SetDue runs again;
// a due weekend day takes kFrameWeekendActive.
void DailyRewardDayItem::SetDue(bool due) {
    if (engine::Image* frame = frameImage.Get()) {
        frame->SetSprite(isWeekend ? (due ? kFrameWeekendActive : kFrameWeekend)
                                   : (due ? kFrameActive : kFrame));
    }
}

void DailyRewardDayItem::SetBoost(int factor, int64_t seconds) {
    if (engine::Image* picture = icon.Get()) {
        picture->SetSprite(IconCatalog::GetBoostIcon(factor, seconds));
    }
    if (engine::Text* amount = amountLabel.Get()) {
        amount->SetText(std::to_string(factor) + "x");
    }
}

}  // namespace deadrock
