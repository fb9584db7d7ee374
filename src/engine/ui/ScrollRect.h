#pragma once

#include "engine/input/PointerEvents.h"
#include "engine/math/RectF.h"
#include "engine/math/Vec2.h"
#include "engine/scene/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/UiHandlers.h"

namespace engine {

class RectTransform;

// A scroll view: drags move `content` inside `viewport` (the element itself when empty; give it a
// RectMask to clip). After a release the content glides on and slows down (inertia: the speed is
// multiplied by decelerationRate every second); past an edge it resists the drag and springs back
// (Elastic, `elasticity` seconds), or stops at the edge (Clamped). Horizontal and vertical scrolling can
// be switched at any time. Positions are normalised 0..1: x from the left edge, y from the bottom edge
// (1 is the top). Time is real time, so a paused game still scrolls.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 60.0f;  // canvas units per wheel step
    Vec2 velocity;                    // canvas units per second
    CallbackList<Vec2> onValueChanged;

    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);
    void StopMovement() { velocity = {0.0f, 0.0f}; }
    bool IsDragging() const { return dragging_; }

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event, Vec2 scroll) override;

    // One step of the glide and spring-back (LateUpdate runs it with the frame's real time).
    void Step(float dt);

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    RectTransform* View() const;
    // View and content bounds in the viewport's local space; false without content.
    bool UpdateBounds();
    // How far the content, moved by `delta`, must go back to be inside the view (0 where it is).
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentPosition(Vec2 position);
    // Moves the content along one axis (`axis` of a point, `start` and `size` of a rectangle) so that
    // its normalised position there is `value`.
    void SetNormalizedAlong(float Vec2::*axis, float RectF::*start, float RectF::*size, float value);

    RectF viewBounds_;
    RectF contentBounds_;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 previousPosition_;
    bool dragging_ = false;
    bool hasPrevious_ = false;
};

using ScrollView = ScrollRect;

}  // namespace engine
