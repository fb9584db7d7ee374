#pragma once

#include <string_view>

#include "engine/input/PointerEvents.h"
#include "engine/math/Vec2.h"
#include "engine/platform/AppHooks.h"

namespace engine {

// Receivers of the event system's other events, found like the pointer handlers: on the object under
// the pointer or its nearest parent with one.

// The mouse wheel over the receiver; `scroll` is in wheel steps, positive y up.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& event, Vec2 scroll) = 0;
};

// Becomes the selected object when pressed, and stops being it when something else is pressed.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

// Typed text and keys, sent to the selected object.
class ITextInputHandler {
public:
    virtual ~ITextInputHandler() = default;
    virtual void OnTextInput(std::string_view utf8) = 0;
    virtual void OnKey(const KeyEvent& key) = 0;
};

}  // namespace engine
