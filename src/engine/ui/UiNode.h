#pragma once

#include "engine/math/Affine2D.h"
#include "engine/math/RectF.h"

namespace engine {

class GameObject;
class RectTransform;

// One element as a walk over a canvas sees it: its box, where it lands, and what its parents' groups and
// masks make of it.
struct UiNode {
    GameObject* object = nullptr;
    RectTransform* rect = nullptr;  // null for an object without one (it takes its parent's box)
    RectF box;                      // local space, origin at the pivot
    Affine2D toCanvas;
    Affine2D toScreen;
    float alpha = 1.0f;          // product of the canvas groups above (self included)
    bool interactable = true;    // no canvas group above says otherwise
    bool blocksRaycasts = true;  // no canvas group above lets the pointer through
    bool clipped = false;        // a mask above clips it to `clip`
    RectF clip;                  // screen pixels
    bool masksChildren = false;  // this element has a RectMask: its children clip to `maskRect`
    RectF maskRect;              // screen pixels, already cut by `clip`
};

}  // namespace engine
