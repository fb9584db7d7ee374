#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Handle.h"
#include "progression/expedition/ExpeditionComponent.h"
#include "ui/dialogs/DialogBase.h"
#include "ui/widgets/GameButton.h"

namespace deadrock {

// The offers: one card per offer with its start button, and the free reroll once a day.
class DialogExpeditionDetail : public DialogBase {
public:
    static constexpr std::string_view kTemplatePath = "Prefabs/Dialog/ExpeditionDetail";
    // Offer i's card centre from the screen's top; its start button sits 320 right of the centre.
    static constexpr float kFirstCardY = 470.0f;
    static constexpr float kCardStep = 280.0f;

    engine::Handle<GameButton> closeButton;
    engine::Handle<engine::GameObject> cardList;
    engine::Handle<GameButton> rerollButton;
    std::vector<engine::Handle<ExpeditionComponent>> cards;

    static void BuildTemplate(engine::GameObject& root);
    float GetPopOvershoot() const override { return 0.01f; }
    void Show() override;
    void Refresh();
    void AskReroll();

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace deadrock
