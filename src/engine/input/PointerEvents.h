#pragma once

#include <cstdint>

#include "engine/math/Vec2.h"

namespace engine {

class GameObject;

// One pointer interaction as the event system hands it to a receiver. Positions are in screen pixels
// (origin top left, y down), as the shell reports them.
struct PointerEventData {
    int pointerId = -1;                 // -1 the mouse, otherwise a finger
    Vec2 position;                      // where the pointer is now
    Vec2 pressPosition;                 // where it went down
    Vec2 delta;                         // movement since the last event
    bool dragging = false;              // moved past the drag threshold since it went down
    GameObject* pressTarget = nullptr;  // receiver of the down event (valid during the call only)
    bool used = false;                  // a receiver may mark the event as handled
};

// Receivers are components that implement any of these; the event system finds them on the object hit by
// the raycast (UI first, then world colliders) or its parents, as touch games expect.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};
// A click is a down and an up on the same receiver without a drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& event) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};

}  // namespace engine
