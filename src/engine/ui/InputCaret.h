#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/Graphic.h"

namespace engine {

class InputField;

// The blinking insertion mark of an input field, drawn over the field's text (it sits on the text's
// object, so it shares its box). The field adds it; it draws only while the field has the focus.
class InputCaret : public Graphic {
public:
    InputCaret() { raycastTarget = false; }

    Handle<InputField> field;

    void Populate(UiDrawContext& context, const UiNode& node) override;
};

}  // namespace engine
