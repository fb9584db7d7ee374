#pragma once

#include <string_view>

#include "engine/scene/Handle.h"
#include "progression/expedition/ExpeditionComponent.h"
#include "ui/dialogs/DialogBase.h"
#include "ui/widgets/GameButton.h"

namespace deadrock {

// The expedition dialog: the card of the started expedition, or the invitation to choose one.
class DialogExpedition : public DialogBase {
public:
    static constexpr std::string_view kTemplatePath = "Prefabs/Dialog/Expedition";
    // The started card's centre, from the screen's centre (its button is 150 below).
    static constexpr float kCardY = -210.0f;

    engine::Handle<GameButton> closeButton;
    engine::Handle<GameButton> chooseButton;
    engine::Handle<engine::GameObject> chooseArea;
    engine::Handle<ExpeditionComponent> currentCard;
    engine::Handle<GameButton> infoButton;

    static void BuildTemplate(engine::GameObject& root);
    float GetPopOvershoot() const override { return 0.01f; }
    void Show() override;
    void Refresh();
    void OnSpeedUp(int64_t ticks);
    // "animation" while an expedition runs, "idle" otherwise.
    std::string_view AnimationName() const { return animationName_; }

protected:
    void Awake() override;
    void Start() override;

private:
    std::string_view animationName_ = "idle";
};

}  // namespace deadrock
