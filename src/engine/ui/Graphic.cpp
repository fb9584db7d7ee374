/*
 * Multiplies the graphic's colour by its transition tint, then scales only the alpha by the node's
 * alpha.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiNode.h"

namespace engine {

RectTransform* Graphic::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

Color Graphic::DrawColor(const UiNode& node) const {
    Color c = color * transitionTint_;
    c.a *= node.alpha;
    return c;
}

}  // namespace engine
