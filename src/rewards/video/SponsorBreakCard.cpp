/*
 * Shows a countdown card in place of a video and reports how it ended through the handler given to
 * Present. That handler, done_, is also the "showing" state: Update counts down only while it is
 * set, and Finish, where timeout, close and teardown all meet, clears it. Create builds the
 * objects and connects both the close button and the device to the card through handles.
 */
#include "rewards/video/SponsorBreakCard.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/math/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/dialogs/DialogTemplates.h"
#include "ui/widgets/GameButton.h"

namespace deadrock {

namespace {

constexpr engine::Color kShade{0.05f, 0.04f, 0.03f, 0.92f};
constexpr engine::Vec2 kCardSize{900.0f, 900.0f};
// The close button's centre from the top-right corner: (980, 140) at 1080 x 1920.
constexpr engine::Vec2 kCloseFromTopRight{-100.0f, -140.0f};
constexpr engine::Vec2 kCloseSize{120.0f, 120.0f};

}  // namespace

void SponsorBreakCard::Present(engine::RewardedVideoDevice::ResultHandler done) {
    // A refused request leaves the running countdown and its handler untouched.
    if (IsShowing()) {
        if (done) {
            done(engine::VideoResult::Failed);
        }
        return;
    }
    done_ = std::move(done);
    remaining_ = kSeconds;
    if (engine::GameObject* shown = card.Get()) {
        shown->SetActive(true);
    }
    RefreshCountdown();
}

void SponsorBreakCard::Close() {
    if (IsShowing()) {
        Finish(engine::VideoResult::Skipped);
    }
}

void SponsorBreakCard::Update() {
    if (!IsShowing()) {
        return;
    }
    remaining_ -= GetWorld().GetTime().UnscaledDeltaTime();
    // The frame that reaches zero finishes the card and skips the label, so a running countdown
    // never shows 0.
    if (remaining_ <= 0.0f) {
        remaining_ = 0.0f;
        Finish(engine::VideoResult::Finished);
        return;
    }
    RefreshCountdown();
}

// Hides the card and empties done_ before calling the handler. A handler that presents the next
// break at once thus finds IsShowing() false, and its card is not hidden again afterwards. With no
// handler left, a second call reports nothing.
void SponsorBreakCard::Finish(engine::VideoResult result) {
    if (engine::GameObject* shown = card.Get()) {
        shown->SetActive(false);
    }
    engine::RewardedVideoDevice::ResultHandler done = std::exchange(done_, nullptr);
    if (done) {
        done(result);
    }
}

void SponsorBreakCard::RefreshCountdown() {
    if (engine::Text* label = countdownLabel.Get()) {
        // Rounded up, so the label shows whole seconds still to wait: 4.2 left reads 5, and 0.3
        // left reads 1.
        label->SetText(std::to_string(static_cast<int>(std::ceil(remaining_))));
    }
}

void SponsorBreakCard::OnDestroy() {
    // The presenter goes first, so a handler run by Finish cannot reach this card again through
    // the device.
    if (device_ != nullptr) {
        device_->ClearPresenter();
    }
    // A card torn down mid-countdown gives no reward, but its video still ends.
    Finish(engine::VideoResult::Skipped);
}

SponsorBreakCard& SponsorBreakCard::Create(engine::GameObject& parent, engine::SponsorBreakDevice* device) {
    engine::GameObject& canvasObject = parent.CreateChild("SponsorBreakCanvas");
    canvasObject.AddComponent<engine::Canvas>().sortingOrder = kCanvasOrder;

    engine::GameObject& cardObject = canvasObject.CreateChild("SponsorBreak");
    cardObject.AddComponent<engine::RectTransform>().StretchToParent();
    // The shade takes every tap while the card is up.
    auto& shade = cardObject.AddComponent<engine::Image>();
    shade.color = kShade;
    shade.raycastTarget = true;

    engine::Image& window = DialogTemplates::AddImage(cardObject, "Window", DialogTemplates::kWindowSprite,
                                                      {0.0f, 0.0f}, kCardSize);
    window.type = engine::Image::Type::Sliced;
    engine::Text& title =
        DialogTemplates::AddText(window.GetGameObject(), "Title", {0.0f, 330.0f}, {800.0f, 110.0f}, 72.0f);
    title.bold = true;
    title.SetText(std::string(kTitle));
    engine::Text& message =
        DialogTemplates::AddText(window.GetGameObject(), "Message", {0.0f, 120.0f}, {780.0f, 260.0f}, 44.0f);
    message.SetText(std::string(kMessage));
    engine::Text& countdown = DialogTemplates::AddText(window.GetGameObject(), "Countdown", {0.0f, -180.0f},
                                                       {400.0f, 220.0f}, 160.0f);
    countdown.bold = true;
    countdown.color = DialogTemplates::kInk;

    engine::RectTransform& closeRect =
        DialogTemplates::AddRect(cardObject, "Close", kCloseFromTopRight, kCloseSize, {1.0f, 1.0f});
    closeRect.GetGameObject().AddComponent<engine::Image>().SetSprite(DialogTemplates::kCloseSprite);
    auto& close = closeRect.GetGameObject().AddComponent<GameButton>();

    // The component sits on the canvas object, not on the card it switches on and off, so hiding
    // the card leaves the component's own object active.
    auto& component = canvasObject.AddComponent<SponsorBreakCard>();
    component.card = cardObject;
    component.countdownLabel = countdown;
    component.closeButton = close;
    component.device_ = device;
    engine::Handle<SponsorBreakCard> self(component);
    close.clickAction = [self] {
        if (SponsorBreakCard* shown = self.Get()) {
            shown->Close();
        }
    };
    if (device != nullptr) {
        device->SetPresenter([self](engine::RewardedVideoDevice::ResultHandler done) {
            if (SponsorBreakCard* shown = self.Get()) {
                shown->Present(std::move(done));
            } else if (done) {
                // Once the card is gone, a request is still answered, so the caller does not wait
                // for a result forever.
                done(engine::VideoResult::Failed);
            }
        });
    }
    cardObject.SetActive(false);
    return component;
}

}  // namespace deadrock
