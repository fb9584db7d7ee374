/*
 * Plays a guide's speech over a dimmed screen: it fades the parts in, types each line out, waits,
 * and moves on until a callback reports the end. Show starts the fades, and the end of the text's
 * fade starts the first line; from then on Update drives the typing and the waiting through Step.
 * Taps and the expired wait both go through OnTap, which completes the line, starts the next or
 * runs the callback. lineIndex counts the lines already started, so 0 means the box is still
 * fading in. Running the callback does not hide the box; it stays up until Hide is called.
 */
#include "ui/tutorial/TutorialSpeechBox.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Color.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/RectTransform.h"

namespace deadrock {

namespace {

// Layout on the 1080-wide canvas, from the bottom-left: the guide's feet and the bubble's box.
constexpr engine::Vec2 kGuideFeet{150.0f, 90.0f};
// Centred on the feet, the box spans x 50 to 250, which leaves 20 units before the bubble at 270.
constexpr engine::Vec2 kGuideBox{200.0f, 300.0f};
constexpr engine::Vec2 kBubbleOrigin{270.0f, 80.0f};
// From x 270 the bubble reaches 1050, 30 units short of the canvas's right edge.
constexpr engine::Vec2 kBubbleSize{780.0f, 440.0f};
constexpr float kBubbleBorder = 60.0f;
// The text's margins inside the bubble (the bubble's tail takes the left side).
constexpr float kTextLeft = 70.0f;
constexpr float kTextRight = 44.0f;
constexpr float kTextTopBottom = 44.0f;

}  // namespace

void TutorialSpeechBox::Show(std::vector<std::string> speech, std::function<void()> finished) {
    onFinished = std::move(finished);
    lines = std::move(speech);
    if (lines.empty()) {
        if (onFinished) {
            // Run from a copy: the callback may call Show again, which assigns onFinished and
            // would destroy the function while it runs.
            std::function<void()> done = onFinished;
            done();
        }
        return;
    }
    GetGameObject().SetActive(true);
    // Fades left over from an earlier Hide would pull the alphas back to 0 against the new ones.
    KillTweens();
    engine::Image* dim =
        tapButton.Get() != nullptr ? tapButton->GetGameObject().GetComponent<engine::Image>() : nullptr;
    const engine::Color clear{0.0f, 0.0f, 0.0f, 0.0f};
    if (bubble.Get() != nullptr) {
        bubble->color = engine::Color::White().WithAlpha(0.0f);
    }
    if (character.Get() != nullptr) {
        character->color = engine::Color::White().WithAlpha(0.0f);
    }
    if (dim != nullptr) {
        dim->color = clear;
        // Hide switches this off, so each Show has to switch it on again for taps to land.
        dim->raycastTarget = true;
    }
    typing = true;
    autoAdvance_ = false;
    speaking_ = true;
    // Until NextLine raises this above 0, both OnTap and Step return early, although typing is
    // already true.
    lineIndex = 0;
    typed_ = 0.0f;
    engine::Tweener& tweens = GetWorld().System<engine::Tweener>();
    if (dim != nullptr) {
        fades_[0] = tweens.Fade(*dim, kDimAlpha, kFadeSeconds);
    }
    if (character.Get() != nullptr) {
        fades_[1] = tweens.Fade(*character.Get(), 1.0f, kFadeSeconds);
    }
    if (bubble.Get() != nullptr) {
        fades_[2] = tweens.Fade(*bubble.Get(), 1.0f, kFadeSeconds);
    }
    // The tween may outlive the box, so its callback holds a handle instead of `this`. The
    // speaking_ check keeps a Hide during the fade-in from being followed by a first line.
    engine::Handle<TutorialSpeechBox> self(this);
    if (engine::Text* label = text.Get()) {
        label->color = clear;
        label->SetText("");
        label->maxVisibleCharacters = 0;
        fades_[3] = tweens.Fade(*label, 1.0f, kFadeSeconds).OnComplete([self] {
            if (TutorialSpeechBox* box = self.Get(); box != nullptr && box->speaking_) {
                box->NextLine();
            }
        });
    } else {
        // With no text there is no fade to wait for, so the first line starts at once.
        NextLine();
    }
}

void TutorialSpeechBox::Hide() {
    speaking_ = false;
    typing = false;
    autoAdvance_ = false;
    // Done before the early return, so the talking state is reset even when the object is already
    // inactive.
    SetTalking(false);
    if (!GetGameObject().ActiveSelf()) {
        return;
    }
    KillTweens();
    engine::Tweener& tweens = GetWorld().System<engine::Tweener>();
    if (engine::Image* dim =
            tapButton.Get() != nullptr ? tapButton->GetGameObject().GetComponent<engine::Image>() : nullptr) {
        // Taps go through at once; only the picture fades.
        dim->raycastTarget = false;
        fades_[0] = tweens.Fade(*dim, 0.0f, kFadeSeconds);
    }
    if (character.Get() != nullptr) {
        fades_[1] = tweens.Fade(*character.Get(), 0.0f, kFadeSeconds);
    }
    if (bubble.Get() != nullptr) {
        fades_[2] = tweens.Fade(*bubble.Get(), 0.0f, kFadeSeconds);
    }
    engine::Handle<TutorialSpeechBox> self(this);
    auto deactivate = [self] {
        // If Show ran again during the fade-out, speaking_ is true and the object must stay
        // active.
        if (TutorialSpeechBox* box = self.Get(); box != nullptr && !box->speaking_) {
            box->GetGameObject().SetActive(false);
        }
    };
    if (text.Get() != nullptr) {
        fades_[3] = tweens.Fade(*text.Get(), 0.0f, kFadeSeconds).OnComplete(deactivate);
    } else {
        deactivate();
    }
}

void TutorialSpeechBox::OnTap() {
    if (!speaking_ || lineIndex == 0) {
        // Still fading in: the first line has not started.
        return;
    }
    // Cleared before the branches, so a line completed by a tap waits for another tap instead of
    // the timer.
    autoAdvance_ = false;
    if (typing) {
        CompleteLine();
        return;
    }
    // lineIndex already points at the next line. With two lines it is 1 during the first, so
    // lines[1] follows; it is then 2, and the next advance runs the callback.
    if (lineIndex < static_cast<int>(lines.size())) {
        NextLine();
        return;
    }
    if (onFinished) {
        std::function<void()> done = onFinished;
        done();
    }
}

void TutorialSpeechBox::Update() {
    Step(GetTime().UnscaledDeltaTime());
}

void TutorialSpeechBox::Step(float seconds) {
    // A NaN or infinite step would spoil the running sums for good, so it is dropped along with
    // zero and negative ones.
    if (!speaking_ || lineIndex == 0 || !std::isfinite(seconds) || seconds <= 0.0f) {
        return;
    }
    engine::Text* label = text.Get();
    if (typing) {
        typed_ += seconds;
        const int total = label != nullptr ? label->VisibleCharacterCount() : 0;
        // At 100 characters a second, 0.25 s shows 1 + 25 = 26 characters, and a 40-character line
        // is full after about 0.39 s. The minimum is taken in double before the cast, so a very
        // long step cannot overflow the int. Without a label both counts are 0 and the line
        // completes on its first step.
        const int shown =
            static_cast<int>(std::min<double>(total, 1.0 + std::floor(typed_ * kCharactersPerSecond)));
        if (label != nullptr) {
            label->maxVisibleCharacters = shown;
        }
        if (shown >= total) {
            CompleteLine();
            autoAdvance_ = true;
            waited_ = 0.0f;
        }
        return;
    }
    if (autoAdvance_) {
        waited_ += seconds;
        if (waited_ >= kAutoAdvanceSeconds) {
            // OnTap clears autoAdvance_, so one expired wait advances only once.
            OnTap();
        }
    }
}

void TutorialSpeechBox::NextLine() {
    if (lineIndex >= static_cast<int>(lines.size())) {
        return;
    }
    engine::Text* label = text.Get();
    if (label != nullptr) {
        label->SetText(lines[static_cast<size_t>(lineIndex)]);
        label->maxVisibleCharacters = 0;
    }
    ++lineIndex;
    typing = true;
    autoAdvance_ = false;
    typed_ = 0.0f;
    SetTalking(true);
    // The first character shows with the line.
    if (label != nullptr) {
        label->maxVisibleCharacters = std::min(1, label->VisibleCharacterCount());
        // An empty or one-character line has nothing left to type and goes straight to the timed
        // wait.
        if (label->VisibleCharacterCount() <= 1) {
            CompleteLine();
            autoAdvance_ = true;
            waited_ = 0.0f;
        }
    }
}

// Leaves autoAdvance_ to the caller: Step and NextLine set it afterwards, while OnTap leaves it
// off.
void TutorialSpeechBox::CompleteLine() {
    typing = false;
    if (engine::Text* label = text.Get()) {
        label->maxVisibleCharacters = -1;
    }
    SetTalking(false);
}

void TutorialSpeechBox::SetTalking(bool talking) {
    // Setting the same animation again would restart its loop. The initial false matches the
    // "idle" that Create sets.
    if (talking == talking_) {
        return;
    }
    talking_ = talking;
    auto* skeleton = character.Get() != nullptr
                         ? character->GetGameObject().GetComponent<engine::SkeletonAnimation>()
                         : nullptr;
    if (skeleton != nullptr) {
        skeleton->GetAnimationState().SetAnimation(0, talking ? "talk" : "idle", true);
    }
}

void TutorialSpeechBox::KillTweens() {
    for (engine::Tween& fade : fades_) {
        fade.Kill();
    }
}

TutorialSpeechBox& TutorialSpeechBox::Create(engine::GameObject& parent) {
    engine::GameObject& root = parent.CreateChild("SpeechBox");
    root.AddComponent<engine::RectTransform>().StretchToParent();

    engine::GameObject& dimObject = root.CreateChild("TapButton");
    dimObject.AddComponent<engine::RectTransform>().StretchToParent();
    // Must sit on the button's own object, because Show and Hide find the dimmer through
    // tapButton.
    auto& dim = dimObject.AddComponent<engine::Image>();
    dim.SetSprite(kDimArt);
    dim.type = engine::Image::Type::Sliced;
    dim.color = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
    auto& button = dimObject.AddComponent<engine::Button>();

    engine::GameObject& guideObject = root.CreateChild("Guide");
    auto& guideRect = guideObject.AddComponent<engine::RectTransform>();
    guideRect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    guideRect.pivot = {0.5f, 0.0f};
    guideRect.anchoredPosition = kGuideFeet;
    guideRect.sizeDelta = kGuideBox;
    auto& skeleton = guideObject.AddComponent<engine::SkeletonAnimation>(kGuideSkeleton);
    skeleton.SetDrawSpace(engine::SkeletonDrawSpace::Canvas);
    // Keeps the guide moving on the same unscaled clock as the typing.
    skeleton.SetUseUnscaledTime(true);
    skeleton.GetAnimationState().SetAnimation(0, "idle", true);
    auto& guide = guideObject.AddComponent<TutorialGuideGraphic>();
    guide.color = engine::Color::White().WithAlpha(0.0f);

    engine::GameObject& bubbleObject = root.CreateChild("Bubble");
    auto& bubbleRect = bubbleObject.AddComponent<engine::RectTransform>();
    bubbleRect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    bubbleRect.pivot = {0.0f, 0.0f};
    bubbleRect.anchoredPosition = kBubbleOrigin;
    bubbleRect.sizeDelta = kBubbleSize;
    auto& bubbleImage = bubbleObject.AddComponent<engine::Image>();
    bubbleImage.SetSprite(kBubbleArt);
    bubbleImage.type = engine::Image::Type::Sliced;
    bubbleImage.SetBorder({kBubbleBorder, kBubbleBorder, kBubbleBorder, kBubbleBorder});
    // Lets taps on the bubble through to the full-screen button.
    bubbleImage.raycastTarget = false;
    bubbleImage.color = engine::Color::White().WithAlpha(0.0f);

    engine::GameObject& textObject = bubbleObject.CreateChild("Text");
    auto& textRect = textObject.AddComponent<engine::RectTransform>();
    textRect.StretchToParent();
    // The shift makes up for the unequal margins: (70 - 44) / 2 = 13 to the right, with a width of
    // 780 - 114 = 666, puts the text between 70 and 736 inside the bubble.
    textRect.anchoredPosition = {(kTextLeft - kTextRight) * 0.5f, 0.0f};
    textRect.sizeDelta = {-(kTextLeft + kTextRight), -2.0f * kTextTopBottom};
    auto& label = textObject.AddComponent<engine::Text>();
    label.fontSize = kTextSize;
    label.alignH = engine::TextAlignH::Left;
    label.alignV = engine::TextAlignV::Middle;
    label.color = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
    label.autoSize = true;
    label.autoSizeMin = 30.0f;
    label.maxVisibleCharacters = 0;

    auto& box = root.AddComponent<TutorialSpeechBox>();
    box.tapButton = engine::Handle<engine::Button>(&button);
    box.character = engine::Handle<TutorialGuideGraphic>(&guide);
    box.bubble = engine::Handle<engine::Image>(&bubbleImage);
    box.text = engine::Handle<engine::Text>(&label);
    engine::Handle<TutorialSpeechBox> handle(&box);
    button.onClick.Add(
        [handle] {
            if (TutorialSpeechBox* speech = handle.Get()) {
                speech->OnTap();
            }
        },
        box);
    // Stays inactive until Show activates it.
    root.SetActive(false);
    return box;
}

}  // namespace deadrock
