#pragma once

#include <functional>
#include <string>

#include "core/data/Enums.h"
#include "core/data/tables/ItemsEntity.h"

namespace deadrock {

// The "You Receive" popup built from "Prefabs/Effects/ReceiveEffect".
class IRewardPopupService {
public:
    using Closed = std::function<void()>;

    virtual ~IRewardPopupService() = default;

    // Shows an item row under a title; amounts of cash are shown in the currency of `cashType`.
    // `onClosed` (may be empty) runs once when the popup is gone; it may run before this returns.
    virtual void ShowReward(const std::string& title, const ItemsEntity::Param& row, ResourceType cashType,
                            Closed onClosed) = 0;
    // Shows a picture growing to `iconScale` and a text; nothing runs when it closes.
    virtual void ShowText(const std::string& title, const std::string& iconPath, const std::string& text,
                          float iconScale) = 0;
};

}  // namespace deadrock
