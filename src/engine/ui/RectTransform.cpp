/*
 * Computes a UI element's box from its anchors and builds the maps from its local space to parent,
 * canvas and screen. Boxes have their origin at the pivot, so the placement step finds where that
 * pivot falls in the parent and the Transform's turn and scale are applied round it. Screen
 * queries chain these maps up to the root canvas. Placement also writes the Transform's local
 * position and remembers it, to notice moves made from outside.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// The Transform's turn and scale as a 2D map; x and y turns foreshorten (a card flip).
Affine2D TurnAndScale(const Transform& transform) {
    const Vector3& euler = transform.LocalEulerAngles();
    const Vector3& scale = transform.LocalScale();
    // A turn of 60 degrees about y halves the width, and one of 180 mirrors it.
    const float sx = scale.x * std::cos(euler.y * kDegToRad);
    const float sy = scale.y * std::cos(euler.x * kDegToRad);
    if (euler.z == 0.0f) {
        return Affine2D::Scale({sx, sy});
    }
    // The right-hand map acts first: the box is scaled along its own axes, then turned.
    return Affine2D::Rotation(euler.z) * Affine2D::Scale({sx, sy});
}

}  // namespace

void RectTransform::StretchToParent() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = {0.0f, 0.0f};
    anchoredPosition = {0.0f, 0.0f};
}

// With anchors 0 and 1 in a parent 400 wide, a size of 300 stores a sizeDelta of -100. The result
// holds for the parent's present size; a stretched element changes again when the parent does.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const RectF parent = ParentRect();
    if (axis == 0) {
        sizeDelta.x = size - (anchorMax.x - anchorMin.x) * parent.w;
    } else {
        sizeDelta.y = size - (anchorMax.y - anchorMin.y) * parent.h;
    }
}

// Looks at the direct parent only, so a plain object in between makes the element count as having
// no UI parent.
RectTransform* RectTransform::ParentRectTransform() const {
    GameObject* parent = GetGameObject().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::GetCanvas() const {
    return GetGameObject().GetComponentInParent<Canvas>(true);
}

RectF RectTransform::ParentRect() const {
    if (const RectTransform* parent = ParentRectTransform()) {
        return parent->Rect();
    }
    const Vec2 size = Canvas::SizeIn(GetWorld());
    return {0.0f, 0.0f, size.x, size.y};
}

bool RectTransform::IsCanvasRoot() const {
    const Canvas* canvas = GetComponent<Canvas>();
    return canvas != nullptr && canvas->IsRoot();
}

RectF RectTransform::Rect() const {
    // The anchors and sizeDelta of a canvas root have no effect on its box.
    if (IsCanvasRoot()) {
        const Vec2 size = GetComponent<Canvas>()->Size();
        return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }
    return RectIn(ParentRect());
}

RectF RectTransform::RectIn(const RectF& parent) const {
    const Vec2 size{(anchorMax.x - anchorMin.x) * parent.w + sizeDelta.x,
                    (anchorMax.y - anchorMin.y) * parent.h + sizeDelta.y};
    // A size of 200x100 with pivot (0.5, 0) gives x -100 and y 0: the box reaches 100 to either
    // side and lies wholly above the pivot.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::PlacePivot() {
    return PlacePivotIn(ParentRect());
}

Vec2 RectTransform::PlacePivotIn(const RectF& parent) {
    // The pivot also picks the point between the anchors: with anchors 0 and 1 and pivot 0.5, it
    // is the middle of the parent.
    const Vec2 anchorPoint{parent.x + parent.w * Lerp(anchorMin.x, anchorMax.x, pivot.x),
                           parent.y + parent.h * Lerp(anchorMin.y, anchorMax.y, pivot.y)};
    Transform& transform = GetTransform();
    const Vector3 current = transform.LocalPosition();
    // A difference from the last written value is an outside move. If 50 was written and a tween
    // has set 60, anchoredPosition.x grows by 10. This must precede the write below, which would
    // otherwise undo the move.
    if (current.x != lastWritten_.x || current.y != lastWritten_.y) {
        anchoredPosition += Vec2{current.x - lastWritten_.x, current.y - lastWritten_.y};
    }
    const Vec2 placed = anchorPoint + anchoredPosition;
    if (placed.x != current.x || placed.y != current.y) {
        // The z position is not ours and is passed through.
        transform.SetLocalPosition({placed.x, placed.y, current.z});
    }
    // Remembered even when nothing was written, or the same move would be added again next time.
    lastWritten_ = placed;
    return placed;
}

Affine2D RectTransform::LocalToParentIn(const RectF& parentRect) {
    return Affine2D::Translation(PlacePivotIn(parentRect)) * TurnAndScale(GetTransform());
}

Affine2D RectTransform::LocalToParent() {
    if (IsCanvasRoot()) {
        const Canvas* canvas = GetComponent<Canvas>();
        const Vec2 size = canvas->Size();
        // Moves the origin from the pivot to the canvas corner: at 800x600 with a centred pivot,
        // local (-400, -300) lands on (0, 0).
        return Affine2D::Translation({size.x * pivot.x, size.y * pivot.y});
    }
    if (ParentRectTransform() == nullptr) {
        // An element with no UI parent sits on a canvas-sized box whose origin is the bottom-left.
        const RectF parent = ParentRect();
        const Vec2 anchorPoint{parent.w * Lerp(anchorMin.x, anchorMax.x, pivot.x),
                               parent.h * Lerp(anchorMin.y, anchorMax.y, pivot.y)};
        return Affine2D::Translation(anchorPoint + anchoredPosition) * TurnAndScale(GetTransform());
    }
    return Affine2D::Translation(PlacePivot()) * TurnAndScale(GetTransform());
}

Affine2D RectTransform::LocalToCanvas() {
    Affine2D m = LocalToParent();
    if (IsCanvasRoot()) {
        return m;
    }
    for (RectTransform* up = ParentRectTransform(); up != nullptr; up = up->ParentRectTransform()) {
        // Each parent's map is multiplied on the left, so it acts after those below it. Nested
        // canvases are walked through; the root one ends the chain.
        m = up->LocalToParent() * m;
        if (up->IsCanvasRoot()) {
            break;
        }
    }
    return m;
}

Affine2D RectTransform::LocalToScreen() {
    // Every canvas maps to the screen alike, so an element outside any canvas is placed as if on one.
    return Canvas::CanvasToScreenIn(GetWorld()) * LocalToCanvas();
}

RectF RectTransform::ScreenRect() {
    return LocalToScreen().ApplyBounds(Rect());
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) {
    return LocalToScreen().Inverse().Apply(screenPoint);
}

Vec2 RectTransform::LocalToScreenPoint(Vec2 localPoint) {
    return LocalToScreen().Apply(localPoint);
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) {
    const Affine2D m = LocalToScreen();
    // Such a map has no inverse, so this check must come first.
    if (m.Determinant() == 0.0f) {
        return false;  // scaled to nothing: covers no point
    }
    // Testing in local space follows the shape of a turned box, where ScreenRect would also take
    // in the corners around it. Points on the edges count as inside.
    const Vec2 local = m.Inverse().Apply(screenPoint);
    const RectF r = Rect();
    return local.x >= r.x && local.x <= r.Right() && local.y >= r.y && local.y <= r.Bottom();
}

}  // namespace engine
