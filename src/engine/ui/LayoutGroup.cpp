/*
 * Picks the children a layout group has to place, in child order, and turns a top-left position
 * into anchor settings.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    const GameObject& object = GetGameObject();
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        GameObject* child = object.GetChild(i);
        if (child == nullptr || !child->ActiveInHierarchy() || child->IsDestroyPending()) {
            continue;
        }
        RectTransform* rect = child->GetComponent<RectTransform>();
        if (rect == nullptr) {
            continue;
        }
        const LayoutElement* element = child->GetComponent<LayoutElement>();
        // A disabled LayoutElement has no say, so its child is placed like the others.
        if (element != nullptr && element->IsActiveAndEnabled() && element->ignoreLayout) {
            continue;
        }
        children.push_back(rect);
    }
    return children;
}

// The pivot's distance from the top-left corner is added and y is flipped: position (10, 5), size
// (40, 20) and a centred pivot give an anchoredPosition of (30, -15).
void LayoutGroup::PlaceChild(RectTransform& child, Vec2 position, Vec2 size) {
    child.anchorMin = {0.0f, 1.0f};
    child.anchorMax = {0.0f, 1.0f};
    child.sizeDelta = size;
    child.anchoredPosition = {position.x + size.x * child.pivot.x,
                              -(position.y + size.y * (1.0f - child.pivot.y))};
}

}  // namespace engine
