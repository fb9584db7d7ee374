#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/controller/GameBehaviour.h"
#include "core/data/save/ExpeditionSavegame.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/expedition/ExpeditionItemComponent.h"
#include "ui/widgets/GameButton.h"

namespace deadrock {

// One expedition card: an offer with its start button, or the started expedition with its progress and
// the speed-up or claim button.
class ExpeditionComponent : public GameBehaviour {
public:
    static constexpr std::string_view kTemplate = "Prefabs/Dialog/Component/ExpeditionComponent";
    static constexpr float kWidth = 940.0f;
    static constexpr float kHeight = 260.0f;
    static constexpr float kSpeedUpTextSeconds = 3.0f;
    static constexpr float kSpeedUpRise = 200.0f;

    engine::Handle<engine::Image> ribbon;
    engine::Handle<engine::Image> progressFill;
    engine::Handle<engine::Text> timeText;
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> speedUpText;
    engine::Handle<engine::GameObject> slotList;
    engine::Handle<GameButton> startButton;
    engine::Handle<GameButton> speedUpButton;
    engine::Handle<GameButton> claimButton;
    ExpeditionSavegame expedition;
    bool hasExpedition = false;
    // The offer's position in the offer list; nothing for the started expedition's card.
    std::optional<size_t> offerIndex;
    std::vector<engine::Handle<ExpeditionItemComponent>> slots;

    static void BuildTemplate(engine::GameObject& root);
    void Fill(const ExpeditionSavegame& shown, std::optional<size_t> offer);
    void RefreshState();
    void ShowSpeedUp(int64_t ticks);
    void StartShown();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool speedUpBaseRead_ = false;
    float speedUpTextBaseY_ = 0.0f;
    engine::Tween speedUpMove_;
    engine::Tween speedUpFade_;
};

}  // namespace deadrock
