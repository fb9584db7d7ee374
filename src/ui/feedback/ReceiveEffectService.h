#pragma once

#include <string>

#include "core/controller/GameBehaviour.h"
#include "core/services/IRewardPopupService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "ui/feedback/ReceiveEffect.h"

namespace deadrock {

// Opens the reward popups for the wallet operations: each request makes a new popup from the template
// and shows the row in it. A service child of the GameController, found there as the popup service.
// It also provides the layer all effects and popups are placed under: a canvas over the dialogs, tagged
// "effect", that lives as long as the controller.
class ReceiveEffectService : public GameBehaviour, public IRewardPopupService {
public:
    // Over the dialogs, under the toast.
    static constexpr int kEffectLayerOrder = 900;

    engine::Handle<engine::GameObject> effectLayer;

    void ShowReward(const std::string& title, const ItemsEntity::Param& row, ResourceType cashType,
                    Closed onClosed) override;
    void ShowText(const std::string& title, const std::string& iconPath, const std::string& text,
                  float iconScale) override;

    // A new popup from the template, under the effect layer; nullptr when it cannot be made.
    ReceiveEffect* Open();

    // The service and its effect layer as children of `parent`.
    static ReceiveEffectService& Create(engine::GameObject& parent);
};

}  // namespace deadrock
