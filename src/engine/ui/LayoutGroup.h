#pragma once

#include <vector>

#include "engine/math/RectF.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutSizes.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

// Base of the components that place their element's children. The children it places are the active
// ones with a RectTransform and no LayoutElement asking to be ignored; they are put on top-left anchors
// and moved (and sized, where the group controls sizes) in each layout pass.
class LayoutGroup : public Component {
public:
    struct Padding {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };

    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // What the group needs for its children.
    virtual LayoutSizes ComputeSizes() = 0;
    // Places the children inside `box` (the element's own box).
    virtual void SetChildren(const RectF& box) = 0;

    std::vector<RectTransform*> LayoutChildren() const;

protected:
    // Puts a child at `position` (from the box's top-left corner, y down) with `size`.
    static void PlaceChild(RectTransform& child, Vec2 position, Vec2 size);
};

}  // namespace engine
