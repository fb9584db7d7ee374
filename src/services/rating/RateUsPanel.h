#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "ui/widgets/GameButton.h"

namespace engine {
class World;
}  // namespace engine

namespace deadrock {

// The five-star rating panel of the mine scene's rate button. Any star marks the game as rated; four or
// five stars also open the game's store page. The panel thanks the player and closes itself a second
// later. The first star tapped holds the stars until the panel is shown again, so a second tap during the
// wait opens nothing; a close (by the button or the wait) ends the pending one, so a quick re-show stays.
class RateUsPanel : public engine::Component {
public:
    static constexpr std::string_view kTemplatePath = "Prefabs/UI/RateUsPanel";
    static constexpr const char* kWindowSprite = "Images/UI/Common/window";
    static constexpr const char* kLitStarSprite = "Images/UI/Rate/star_on";
    static constexpr const char* kUnlitStarSprite = "Images/UI/Rate/star_off";
    static constexpr const char* kTitle = "Rate Us";
    static constexpr const char* kPrompt = "Enjoying the mines? Tell us with a few stars!";
    static constexpr const char* kThanks = "Thanks For Rating Us";
    static constexpr float kScaleSeconds = 0.3f;
    static constexpr float kClosedScale = 0.3f;
    static constexpr double kCloseDelaySeconds = 1.0;
    static constexpr int kStarCount = 5;

    std::array<engine::Handle<GameButton>, kStarCount> starButtons;
    std::string litStar = kLitStarSprite;
    std::string unlitStar = kUnlitStarSprite;
    engine::Handle<engine::Text> messageText;
    // The part that scales in and out.
    engine::Handle<engine::GameObject> panel;
    // The object hidden when the panel closes.
    engine::Handle<engine::GameObject> root;
    engine::Handle<GameButton> closeButton;

    // The template: a canvas of its own over everything but the dialogs, the window centred with its
    // title, five stars, the message below them and the close button. Built hidden.
    static void BuildTemplate(engine::GameObject& rootObject);

    // What the rate button calls: the scene's panel (made from the template on first use) shown.
    static RateUsPanel* Open(engine::World& world);

    // Shows the panel with unlit, live stars and the prompt; it scales in.
    void Show();
    // Star 0 to 4.
    void Rate(int32_t star);
    void ClosePanel();
    void OpenStorePage();

    bool StarsLive() const { return starsLive_; }
    bool ClosePending() const { return closeRoutine_ != 0; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ScaleIn();
    void HideRoot();
    void StopPendingClose();
    engine::Routine CloseAfterDelay();

    engine::Tween scaleTween_;
    uint64_t closeRoutine_ = 0;
    bool starsLive_ = true;
};

}  // namespace deadrock
