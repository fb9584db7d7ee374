#pragma once

#include "engine/math/RectF.h"
#include "engine/ui/LayoutSizes.h"

namespace engine {

class RectTransform;

// The layout pass: top-down, each element first takes the size its ContentSizeFitter asks for, then its
// layout group places its children, then the children do the same. Sizes are worked out bottom-up on
// demand and kept for the pass. The UI runs it once per frame before drawing and before hit tests; call
// Rebuild yourself when code needs the new boxes at once.
class LayoutRebuilder {
public:
    static void Rebuild(RectTransform& root);
    // What layouts learn of the element (a group's needs, a text's or image's own size, overrides).
    static LayoutSizes Sizes(RectTransform& element);

private:
    static void Arrange(RectTransform& element, const RectF& parentBox);
    static LayoutSizes Compute(RectTransform& element);
};

}  // namespace engine
