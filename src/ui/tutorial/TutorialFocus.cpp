/*
 * Shows, moves and fades the frame around a tutorial target. Create builds it inactive with
 * transparent pieces; Show fades it in while it shrinks from an enlarged scale to the one it had,
 * and Hide plays both the other way and then deactivates the object. Both kill the running tweens
 * first, so a quick change from one to the other does not leave two tweens working on the same
 * value.
 */
#include "ui/tutorial/TutorialFocus.h"

#include "engine/math/Color.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/RectTransform.h"

namespace deadrock {

namespace {

// Far enough past the centre piece to cover any screen at the smallest rest scale.
constexpr float kCoverReach = 6000.0f;

}  // namespace

void TutorialFocus::Show(engine::Vec2 canvasPoint) {
    GetGameObject().SetActive(true);
    KillTweens();
    engine::Transform& transform = GetTransform();
    // Read after the kill, so no old tween still moves it, and before the frame is enlarged below.
    // The caller has to set the wanted scale before each Show, because Hide leaves the scale at 10
    // or on its way there.
    restScale = transform.LocalScale();
    MoveTo(canvasPoint);
    engine::Tweener& tweens = GetWorld().System<engine::Tweener>();
    for (size_t i = 0; i < images.size(); ++i) {
        engine::Image* image = images[i].Get();
        if (image == nullptr) {
            continue;
        }
        // Index 0 is the centre piece, which lets taps through to the target; the covers catch
        // theirs.
        image->raycastTarget = i != 0;
        image->color = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
        fades_[i] = tweens.Fade(*image, kCoverAlpha, kFadeInSeconds);
    }
    transform.SetLocalScale(engine::Vector3::One() * kOpenScale);
    const engine::Vector3 rest = restScale;
    engine::Handle<TutorialFocus> self(this);
    scaleTween_ = tweens.Scale(transform, rest, kScaleInSeconds).OnComplete([self, rest] {
        if (TutorialFocus* focus = self.Get()) {
            focus->GetTransform().SetLocalScale(rest);
        }
    });
    shown_ = true;
}

void TutorialFocus::Hide() {
    if (!shown_ || !GetGameObject().ActiveSelf()) {
        return;
    }
    // Cleared before the fades start: IsShown turns false at once, a second Hide returns early,
    // and the completion below can tell a hidden frame from one that was shown again.
    shown_ = false;
    KillTweens();
    engine::Tweener& tweens = GetWorld().System<engine::Tweener>();
    scaleTween_ = tweens.Scale(GetTransform(), engine::Vector3::One() * kOpenScale, kScaleInSeconds);
    engine::Handle<TutorialFocus> self(this);
    for (size_t i = 0; i < images.size(); ++i) {
        engine::Image* image = images[i].Get();
        if (image == nullptr) {
            continue;
        }
        image->raycastTarget = false;
        fades_[i] = tweens.Fade(*image, 0.0f, kFadeOutSeconds);
    }
    // Once faded the frame goes inactive, so a hidden frame costs the canvas nothing.
    fades_[0].OnComplete([self] {
        if (TutorialFocus* focus = self.Get(); focus != nullptr && !focus->IsShown()) {
            focus->GetGameObject().SetActive(false);
        }
    });
}

void TutorialFocus::MoveTo(engine::Vec2 canvasPoint) {
    if (auto* rect = GetGameObject().GetComponent<engine::RectTransform>()) {
        rect->anchoredPosition = canvasPoint;
    }
}

engine::Vec2 TutorialFocus::Position() const {
    auto* rect = GetGameObject().GetComponent<engine::RectTransform>();
    return rect != nullptr ? rect->anchoredPosition : engine::Vec2{};
}

void TutorialFocus::KillTweens() {
    scaleTween_.Kill();
    for (engine::Tween& fade : fades_) {
        fade.Kill();
    }
}

TutorialFocus& TutorialFocus::Create(engine::GameObject& parent) {
    engine::GameObject& root = parent.CreateChild("Focus");
    auto& rootRect = root.AddComponent<engine::RectTransform>();
    // Anchored to the bottom-left corner, so anchoredPosition is the canvas point itself.
    rootRect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rootRect.sizeDelta = {kCentreSize, kCentreSize};
    auto& focus = root.AddComponent<TutorialFocus>();

    struct Piece {
        const char* name;
        engine::Vec2 pivot;
        engine::Vec2 position;
        engine::Vec2 size;
    };
    // With half at 150, the top cover has its pivot at its bottom middle and starts at y 150, just
    // where the centre piece ends; the side covers are 300 high like the centre. The pieces meet
    // without overlapping, which would darken a strip twice. Their order must match `images`.
    const float half = kCentreSize * 0.5f;
    const Piece pieces[] = {
        {"Centre", {0.5f, 0.5f}, {0.0f, 0.0f}, {kCentreSize, kCentreSize}},
        {"CoverTop", {0.5f, 0.0f}, {0.0f, half}, {2.0f * kCoverReach, kCoverReach}},
        {"CoverBottom", {0.5f, 1.0f}, {0.0f, -half}, {2.0f * kCoverReach, kCoverReach}},
        {"CoverLeft", {1.0f, 0.5f}, {-half, 0.0f}, {kCoverReach, kCentreSize}},
        {"CoverRight", {0.0f, 0.5f}, {half, 0.0f}, {kCoverReach, kCentreSize}},
    };
    for (size_t i = 0; i < focus.images.size(); ++i) {
        const Piece& piece = pieces[i];
        engine::GameObject& object = root.CreateChild(piece.name);
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.pivot = piece.pivot;
        rect.anchoredPosition = piece.position;
        rect.sizeDelta = piece.size;
        auto& image = object.AddComponent<engine::Image>();
        if (i == 0) {
            image.SetSprite(kCentreArt);
        }
        image.color = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
        image.raycastTarget = false;
        focus.images[i] = engine::Handle<engine::Image>(&image);
    }
    root.SetActive(false);
    return focus;
}

}  // namespace deadrock
