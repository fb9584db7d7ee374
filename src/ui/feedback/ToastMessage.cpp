/*
 * Shows one message at a time on a banner that grows, stands and shrinks through its vertical
 * scale. ShowToast first clears what is left of the previous message, then sets the text and
 * starts ToastRoutine, which runs the two scale tweens; scaleTween holds the running one so that
 * the next call can kill it.
 */
#include "ui/feedback/ToastMessage.h"

#include "core/controller/GameBehaviour.h"
#include "core/controller/GameController.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace deadrock {

namespace {

// The banner's art is 960 x 140 with rounded ends of 48 px.
constexpr engine::Vec2 kBannerSize{960.0f, 140.0f};
constexpr float kBannerBorder = 48.0f;
// The banner's centre, down from the top of the screen (below the wallet counters).
constexpr float kBannerFromTop = 420.0f;
constexpr float kTextSize = 44.0f;
constexpr float kTextMargin = 40.0f;

}  // namespace

void ToastMessage::ShowToast(const std::string& text) {
    // Ends the old wait as well: a message shown 2 s after another would otherwise be shrunk by
    // the first routine at its 3 s mark, after only 1 s.
    StopAllRoutines();
    // A tween left running would go on writing the height that is reset below.
    scaleTween.Kill();
    if (engine::Text* label = messageText.Get()) {
        label->SetText(text);
    }
    engine::Transform& transform = GetTransform();
    const engine::Vector3 scale = transform.LocalScale();
    transform.SetLocalScale({scale.x, 0.0f, 0.0f});
    // Create leaves the banner inactive, so it is switched on before the routine starts.
    GetGameObject().SetActive(true);
    if (GameController* controller = GameBehaviour::Controller()) {
        if (ISoundService* sound = controller->SoundManager()) {
            sound->PlayEffect(std::string(kAlertSound));
        }
    }
    StartRoutine(ToastRoutine());
}

engine::Routine ToastMessage::ToastRoutine() {
    engine::Tweener& tweens = GetWorld().System<engine::Tweener>();
    scaleTween = tweens.ScaleY(GetTransform(), 1.0f, tweenTime);
    // The growth is not awaited, so this wait covers it too: 4.0 - 2 * 0.5 = 3.0 s, of which 0.5 s
    // is growing and 2.5 s standing.
    co_await engine::WaitSeconds(showTime - 2.0f * tweenTime);
    scaleTween = tweens.ScaleY(GetTransform(), 0.0f, tweenTime);
}

ToastMessage& ToastMessage::Create(engine::GameObject& parent) {
    engine::GameObject& canvasObject = parent.CreateChild("ToastCanvas");
    canvasObject.AddComponent<engine::Canvas>().sortingOrder = kCanvasOrder;

    engine::GameObject& banner = canvasObject.CreateChild("Toast");
    auto& bannerRect = banner.AddComponent<engine::RectTransform>();
    bannerRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    bannerRect.anchoredPosition = {0.0f, -kBannerFromTop};
    bannerRect.sizeDelta = kBannerSize;
    auto& art = banner.AddComponent<engine::Image>();
    art.type = engine::Image::Type::Sliced;
    art.SetBorder({kBannerBorder, kBannerBorder, kBannerBorder, kBannerBorder});
    art.SetSprite(kBannerArt);
    art.raycastTarget = false;  // a message never blocks a tap

    engine::GameObject& textObject = banner.CreateChild("Message");
    auto& textRect = textObject.AddComponent<engine::RectTransform>();
    textRect.StretchToParent();
    // On a stretched rect this is added to the parent's width: 960 - 80 leaves 880 for the text.
    textRect.sizeDelta = {-2.0f * kTextMargin, 0.0f};
    auto& label = textObject.AddComponent<engine::Text>();
    label.fontSize = kTextSize;
    label.alignH = engine::TextAlignH::Center;
    label.alignV = engine::TextAlignV::Middle;
    label.color = engine::Color::White();
    label.autoSize = true;
    label.autoSizeMin = 24.0f;

    auto& toast = banner.AddComponent<ToastMessage>();
    toast.messageText = label;
    banner.SetActive(false);
    return toast;
}

}  // namespace deadrock
