#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/tutorial/TutorialGuideGraphic.h"

namespace deadrock {

// The guide's speech across the lower part of the screen: a dimmer over everything that takes the taps,
// the talking guide at the left and a bubble whose text types itself out line by line. A tap while a
// line types shows it whole (and the box then waits for the next tap); a line that typed itself out
// moves on by itself after a while. Typing goes by elapsed real time, the same speed at any frame rate.
class TutorialSpeechBox : public engine::Component {
public:
    static constexpr float kCharactersPerSecond = 100.0f;
    static constexpr float kAutoAdvanceSeconds = 6.0f;
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kDimAlpha = 0.4f;
    static constexpr float kTextSize = 44.0f;
    static constexpr std::string_view kDimArt = "Images/UI/Common/dim";
    static constexpr std::string_view kBubbleArt = "Images/UI/Tutorial/bubble";
    static constexpr std::string_view kGuideSkeleton = "Skeletons/Guide";

    engine::Handle<engine::Button> tapButton;
    engine::Handle<TutorialGuideGraphic> character;
    engine::Handle<engine::Image> bubble;
    engine::Handle<engine::Text> text;
    bool typing = false;
    int lineIndex = 0;
    std::function<void()> onFinished;
    std::vector<std::string> lines;

    // Speaks the lines, then runs `finished`; with no lines it runs it at once and shows nothing.
    void Show(std::vector<std::string> speech, std::function<void()> finished);
    void Hide();
    void OnTap();

    // Shown and not fading out.
    bool IsSpeaking() const { return speaking_; }
    // Whether the line on show has typed out and counts towards its auto-advance.
    bool IsWaitingToAdvance() const { return autoAdvance_; }

    static TutorialSpeechBox& Create(engine::GameObject& parent);

protected:
    void Update() override;

private:
    void KillTweens();
    void NextLine();
    void CompleteLine();
    void SetTalking(bool talking);
    void Step(float seconds);

    engine::Tween fades_[4];
    float typed_ = 0.0f;   // seconds of typing on the current line
    float waited_ = 0.0f;  // seconds since the line typed itself out
    bool autoAdvance_ = false;
    bool speaking_ = false;
    bool talking_ = false;
};

}  // namespace deadrock
