#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/DialogBase.h"
#include "ui/dialogs/DialogController.h"
#include "ui/widgets/CurrencyLabel.h"
#include "ui/widgets/GameButton.h"

namespace deadrock {

// Restarts one mine a prestige level higher: shows the price (after the research discount), the gem
// reward and the income multiplier now and after; the pay button pays, grants the reward and travels to
// the prestiged mine once the reward popup closed.
class DialogPrestige : public DialogBase, public DialogController::PrestigeDialog {
public:
    static constexpr std::string_view kTemplatePath = "Prefabs/Dialog/DialogPrestige";

    engine::Handle<engine::Text> restartLabel;
    engine::Handle<engine::Text> currentMultiplierLabel;
    engine::Handle<engine::Text> nextMultiplierLabel;
    engine::Handle<engine::Text> rewardLabel;
    engine::Handle<engine::Text> cashIconLabel;
    engine::Handle<engine::Text> currencyNameLabel;
    engine::Handle<CurrencyLabel> priceLabel;
    engine::Handle<GameButton> payButton;
    int32_t continent = 0;
    int32_t mine = 0;
    double reward = 0.0;

    static void BuildTemplate(engine::GameObject& root);

    void ShowPrestige(int32_t continentIndex, int32_t mineIndex) override;
    // The pay button's action; false when nothing was paid.
    bool Prestige();

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace deadrock
