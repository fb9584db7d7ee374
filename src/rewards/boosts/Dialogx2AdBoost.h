#pragma once

#include <string_view>

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/DialogBase.h"

namespace deadrock {

class AdVideoButton;
class GameButton;

// "x2 Ad Boost": the current mine's video boost, what one more video adds and how much time is stored,
// as two bars of the maximum, and the watch button (a video button) that adds one video's worth.
class Dialogx2AdBoost : public DialogBase {
public:
    static constexpr std::string_view kTemplatePath = "Prefabs/Dialog/Dialogx2AdBoost";
    static constexpr std::string_view kTitle = "x2 Ad Boost";

    engine::Handle<GameButton> watchButton;
    engine::Handle<AdVideoButton> watchVideo;
    engine::Handle<engine::Image> currentBar;
    engine::Handle<engine::Image> nextBar;
    engine::Handle<engine::Text> remainingLabel;
    engine::Handle<engine::Text> mineralIconLabel;
    engine::Handle<engine::Text> descriptionLabel;

    void Show() override;
    // The watch button's reward: one video's worth on the current mine.
    void WatchForAdBoost();
    // No boost stored: the bars at 0 and at one video's worth.
    void RefreshBars();

    static void Build(engine::GameObject& root);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace deadrock
