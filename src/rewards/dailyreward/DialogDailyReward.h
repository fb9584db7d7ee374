#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "rewards/dailyreward/DailyRewardDayItem.h"
#include "ui/dialogs/DialogBase.h"

namespace deadrock {

class GameButton;

// "Daily Reward": the cycle of daily rewards as seven day cells, the claimed days ticked and the due day
// framed; the claim button pays the due reward once per local calendar day. The day-back button (a way
// to test the cycle) exists only in debug builds.
class DialogDailyReward : public DialogBase {
public:
    static constexpr std::string_view kTemplatePath = "Prefabs/Dialog/DialogDailyReward";
    static constexpr std::string_view kTitle = "Daily Reward";
    static constexpr int kCells = 7;

    engine::Handle<GameButton> claimButton;
    engine::Handle<GameButton> dayBackButton;
    std::vector<engine::Handle<DailyRewardDayItem>> dayItems;

    void Show() override;
    // Pays the due reward and moves the cycle on; nothing when no reward is due.
    void ClaimDailyReward();
    void MoveClaimBackOneDay();
    void FillDays();
    void RefreshDays();

    static void Build(engine::GameObject& root);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool filled_ = false;
};

}  // namespace deadrock
