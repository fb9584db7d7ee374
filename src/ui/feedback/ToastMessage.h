#pragma once

#include <string>
#include <string_view>

#include "core/services/IToastService.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace deadrock {

// The banner that shows one short message for a few seconds: refusals ("Not Enough Cash"), notices and
// rewards. It grows to full height in tweenTime, stands, and shrinks away so that it is gone
// showTime - tweenTime after the call (3.5 s). It keeps no queue: a new message replaces the shown one at
// once and starts from zero height. Between messages the banner stays active at zero height. A service
// child of the GameController, found there as the toast service.
class ToastMessage : public engine::Component, public IToastService {
public:
    static constexpr std::string_view kAlertSound = "Audios/Effect/alert";
    static constexpr std::string_view kBannerArt = "Images/UI/Common/toast";
    // Drawn over every dialog and effect.
    static constexpr int kCanvasOrder = 1000;

    engine::Handle<engine::Text> messageText;
    engine::Tween scaleTween;
    // Seconds of growing and of shrinking, and from the start of growing to the end of the stand plus
    // one shrink; fixed, not set by the template.
    const float tweenTime = 0.5f;
    const float showTime = 4.0f;

    // Shows the text (rich-text sprite tags allowed) with the alert sound, replacing any shown message.
    void ShowToast(const std::string& text);
    void Show(const std::string& text) override { ShowToast(text); }

    // Builds a canvas of its own under `parent` with the banner (art and text) near the top of the
    // screen, the banner hidden until the first message. Returns the banner's toast component.
    static ToastMessage& Create(engine::GameObject& parent);

private:
    engine::Routine ToastRoutine();
};

}  // namespace deadrock
