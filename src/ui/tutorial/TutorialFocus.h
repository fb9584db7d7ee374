#pragma once

#include <array>

#include "engine/math/Vec2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace deadrock {

// The darkened frame around a tutorial target: a centre piece with a clear hole placed on the target and
// four covers that darken the rest of the screen and catch its taps, so only the hole is open to touch.
// It stands on the tutorial canvas, its position in canvas units from the bottom-left. The frame settles
// to the local scale it has when Show is called, so every request sizes it.
class TutorialFocus : public engine::Component {
public:
    static constexpr float kCoverAlpha = 0.75f;
    static constexpr float kFadeInSeconds = 0.6f;
    static constexpr float kScaleInSeconds = 0.4f;
    static constexpr float kFadeOutSeconds = 0.5f;
    static constexpr float kOpenScale = 10.0f;
    // The centre piece at scale 1, canvas units; its hole has a radius of kHoleRadius.
    static constexpr float kCentreSize = 300.0f;
    static constexpr float kHoleRadius = 120.0f;
    static constexpr std::string_view kCentreArt = "Images/UI/Tutorial/focus";

    // The centre piece first, then the covers above, below, left and right of it.
    std::array<engine::Handle<engine::Image>, 5> images;
    engine::Vector3 restScale{1.0f, 1.0f, 1.0f};

    void Show(engine::Vec2 canvasPoint);
    void Hide();
    // Keeps the frame on a target that moves (or a view that scrolls).
    void MoveTo(engine::Vec2 canvasPoint);
    // Between Show and Hide.
    bool IsShown() const { return shown_; }
    engine::Vec2 Position() const;

    static TutorialFocus& Create(engine::GameObject& parent);

private:
    void KillTweens();

    std::array<engine::Tween, 5> fades_;
    engine::Tween scaleTween_;
    bool shown_ = false;
};

}  // namespace deadrock
