#pragma once

#include "engine/math/Affine2D.h"
#include "engine/math/RectF.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas;

// The box of a UI element inside its parent's box. Canvas units, y up. Anchors are fractions (0..1) of the
// parent's box; with anchorMin == anchorMax the element sits at a point and sizeDelta is its size, with
// them apart it stretches and sizeDelta is what it adds to the stretched span. The pivot (0..1 of the
// own box) is the point anchoredPosition places and the point rotation and scale turn round.
//
// The element's Transform keeps its rotation and scale (tweens may change them). Its local position is
// written from the anchors; a change made to it from outside (a local move tween) is taken over into
// anchoredPosition the next time the element is placed, so both ways of moving it agree.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0.0f, 0.0f};
    Vec2 sizeDelta{100.0f, 100.0f};

    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Stretched over the whole parent with no margin.
    void StretchToParent();
    // Sets the size along one axis (0 = x, 1 = y) keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    void SetSize(Vec2 size) {
        SetSizeWithCurrentAnchors(0, size.x);
        SetSizeWithCurrentAnchors(1, size.y);
    }

    // The own box in local space (origin at the pivot).
    RectF Rect() const;
    Vec2 Size() const {
        const RectF r = Rect();
        return {r.w, r.h};
    }
    // The parent's box in its local space; the canvas for the root.
    RectF ParentRect() const;
    RectTransform* ParentRectTransform() const;
    // The canvas this element belongs to (nearest in parents, self included), or null.
    Canvas* GetCanvas() const;

    // The same from a known parent box (the tree walks go top-down and need no walk up).
    RectF RectIn(const RectF& parentRect) const;
    // A root canvas's element: its box is the canvas.
    bool IsCanvasRoot() const;

    // Where the pivot goes in the parent's local space; takes over outside moves of the Transform.
    Vec2 PlacePivot();
    Vec2 PlacePivotIn(const RectF& parentRect);
    // Local space -> parent local space (position from the anchors, then the Transform's turn and scale).
    Affine2D LocalToParent();
    Affine2D LocalToParentIn(const RectF& parentRect);
    // Local space -> canvas space and -> screen pixels (y down), walking up to the canvas.
    Affine2D LocalToCanvas();
    Affine2D LocalToScreen();
    // The box as screen pixels: the bounds of its four corners.
    RectF ScreenRect();
    Vec2 ScreenToLocal(Vec2 screenPoint);
    Vec2 LocalToScreenPoint(Vec2 localPoint);
    // Whether a screen point falls inside the box.
    bool ContainsScreenPoint(Vec2 screenPoint);

    // Bookkeeping of the layout pass (see LayoutRebuilder).
    struct LayoutCache {
        int pass = -1;
        Vec2 minSize;
        Vec2 preferredSize;
        Vec2 flexibleSize;
    };
    LayoutCache& Layout() { return layout_; }

private:
    Vec2 lastWritten_{0.0f, 0.0f};
    LayoutCache layout_;
};

}  // namespace engine
