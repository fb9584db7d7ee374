#pragma once

#include <vector>

#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"

namespace deadrock {

// A press-and-bounce feel for a button and the objects that go with it: while pressed they shrink to
// scaleOffset, on release (or when the pointer leaves) they spring back to 1 with an elastic bounce.
// The press is gated by a button's interactable state: refBtn, or the button on the same object. It
// receives the pointer events of its own object directly.
class ButtonPressScaler : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IPointerExitHandler {
public:
    static constexpr float kPressSeconds = 0.1f;
    static constexpr float kReleaseSeconds = 0.4f;
    static constexpr float kReleaseAmplitude = 2.0f;

    // Set per object by its template.
    std::vector<engine::Handle<engine::GameObject>> objectsToScale;
    float scaleOffset = 0.95f;
    engine::Handle<engine::Button> refBtn;
    // Carried by the templates; nothing here depends on it.
    bool ignoreBtn = false;

    // The button that gates presses (taken at start); null when there is none, and presses then pass.
    engine::Button* GatingButton() const { return gatingButton_.Get(); }

    void Press();
    void Release();

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    void OnPointerExit(engine::PointerEventData& event) override;

protected:
    void Start() override;

private:
    void ResolveGatingButton();

    engine::Handle<engine::Button> gatingButton_;
    bool gateResolved_ = false;
};

}  // namespace deadrock
