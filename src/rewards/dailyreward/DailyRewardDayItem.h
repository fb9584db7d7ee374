#pragma once

#include <string_view>

#include "core/controller/GameBehaviour.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace deadrock {

// One day's cell of the daily reward: frame (weekend or not, due or not), the reward's picture and
// amount, "Day n", and the claimed tick over a shaded cell once claimed.
class DailyRewardDayItem : public GameBehaviour {
public:
    static constexpr std::string_view kFrame = "Images/UI/Reward/frame";
    static constexpr std::string_view kFrameActive = "Images/UI/Reward/frame_active";
    static constexpr std::string_view kFrameWeekend = "Images/UI/Reward/frame_weekend";
    static constexpr std::string_view kFrameWeekendActive = "Images/UI/Reward/frame_weekend_active";
    static constexpr std::string_view kClaimedArt = "Images/UI/Reward/claimed";

    engine::Handle<engine::Image> frameImage;
    engine::Handle<engine::Image> claimedOverlay;
    engine::Handle<engine::Text> amountLabel;
    engine::Handle<engine::Text> dayLabel;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Image> claimedMark;
    bool isWeekend = false;

    void SetClaimed(bool claimed);
    void SetDue(bool due);
    void SetBoost(int factor, int64_t seconds);
};

}  // namespace deadrock
