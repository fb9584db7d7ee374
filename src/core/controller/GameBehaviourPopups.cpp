// Popups and toasts, and the chain that announces a reward bundle one popup at a time.
#include <cmath>
#include <memory>
#include <utility>

#include "core/controller/GameBehaviour.h"
#include "core/controller/GameBehaviourDetail.h"
#include "core/data/format/DoubleChecks.h"
#include "engine/io/Log.h"
#include "engine/scene/WeakCallback.h"

namespace deadrock {

using namespace game_behaviour_detail;

// ---- Reward chain ----

void GameBehaviour::GrantRewards(RewardBundle items, double gems) {
    rewardPopupIndex_ = 0;
    // Every item is added before the first popup opens, so the player holds the whole reward even
    // if the chain of popups is never finished.
    for (const auto& [id, count] : items) {
        AddItem(id, false, count);
    }
    // Moved only after the loop has read the items. The callbacks share this one bundle, which
    // stays alive as long as one of them is pending.
    auto bundle = std::make_shared<const RewardBundle>(std::move(items));
    if (DoubleChecks::IsPositive(gems) && std::isfinite(gems)) {
        AddSuperCash(gems);
        auto next = [bundle](GameBehaviour& owner) { owner.ShowNextRewardPopup(bundle); };
        ShowCashRewardPopup(kYouReceive, gems, engine::WeakCallback(*this, next));
    } else {
        // Without payable gems the chain starts directly at the first item.
        ShowNextRewardPopup(bundle);
    }
}

void GameBehaviour::ShowNextRewardPopup(std::shared_ptr<const RewardBundle> items) {
    // Also the normal end of the chain: the index has passed the last item. An empty bundle ends
    // here at once.
    if (!items || rewardPopupIndex_ < 0 || static_cast<size_t>(rewardPopupIndex_) >= items->size()) {
        return;
    }
    const int32_t id = (*items)[static_cast<size_t>(rewardPopupIndex_)].first;
    // Moved on before the popup opens: a popup that closes at once then shows the next item, not this one.
    ++rewardPopupIndex_;
    // The count is 0 because GrantRewards has already added the items. For {7, 3} and {9, 1} the
    // inventory first gains 3 and 1, then item 7 is announced, and item 9 when that popup closes.
    // An id without a row is skipped, since AddItem still runs the callback.
    AddItem(id, true, 0,
            engine::WeakCallback(*this, [items](GameBehaviour& owner) { owner.ShowNextRewardPopup(items); }));
}

// ---- Single popups and toasts ----

void GameBehaviour::ShowReceivePopup(const std::string& title, const ItemsEntity::Param& row,
                                     Continent continent, Callback closed) {
    GameController* controller = Controller();
    IRewardPopupService* popups = controller ? controller->RewardPopups() : nullptr;
    if (popups == nullptr) {
        // No popup to wait for: whatever waits on its closing goes on now.
        if (closed) {
            closed();
        }
        return;
    }
    // The continent matters only as the cash type handed to the popup; nothing is credited here.
    popups->ShowReward(title, row, CashResourceType(static_cast<int32_t>(continent)), std::move(closed));
}

void GameBehaviour::ShowItemReceivePopup(const std::string& title, const ItemsEntity::Param& row,
                                         Callback closed) {
    ShowReceivePopup(title, row, CurrentContinentOfSave(), std::move(closed));
}

void GameBehaviour::ShowIconReceivePopup(const std::string& title, const std::string& iconPath,
                                         const std::string& text, float iconScale) {
    GameController* controller = Controller();
    if (IRewardPopupService* popups = controller ? controller->RewardPopups() : nullptr) {
        popups->ShowText(title, iconPath, text, iconScale);
    }
}

void GameBehaviour::ShowCashRewardPopup(const std::string& title, double gems, Callback closed) {
    // Gems have no table row in this call, so one is made up with just the type and the amount,
    // letting the gem popup share the path of the item popups.
    ItemsEntity::Param row;
    row.type = ItemsEntity::kGems;
    row.cashGainAmount = gems;
    ShowReceivePopup(title, row, CurrentContinentOfSave(), std::move(closed));
}

void GameBehaviour::ShowToast(const std::string& text) {
    GameController* controller = Controller();
    // Without a toast service the text goes to the log, so the message is not lost entirely.
    if (IToastService* toast = controller ? controller->ToastMessage() : nullptr) {
        toast->Show(text);
    } else {
        engine::LogInfo("toast: {}", text);
    }
}

}  // namespace deadrock
