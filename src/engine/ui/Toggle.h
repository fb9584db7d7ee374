#pragma once

#include "engine/scene/CallbackList.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Selectable.h"

namespace engine {

// An on/off control: a click flips it. `graphic` (a check mark) is shown while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Handle<Graphic> graphic;
    CallbackList<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    // Runs onValueChanged when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(PointerEventData& event) override;

protected:
    void OnEnable() override;

private:
    void ShowGraphic();

    bool isOn_ = false;
};

}  // namespace engine
