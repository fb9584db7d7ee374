#pragma once

#include "engine/scene/CallbackList.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A tappable control: onClick runs when the pointer is released over the button it went down on, while
// the button is interactable. Sliding off before release, or a scroll view taking the gesture as a drag,
// cancels the click.
class Button : public Selectable, public IPointerClickHandler {
public:
    CallbackList<> onClick;

    void OnPointerClick(PointerEventData& event) override;
};

}  // namespace engine
