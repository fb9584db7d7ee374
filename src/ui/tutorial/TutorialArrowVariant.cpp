/*
 * Places the arrow by its anchored position, dropping z; without a RectTransform the arrow stays
 * where it is.
 */
#include "ui/tutorial/TutorialArrowVariant.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace deadrock {

void TutorialArrowVariant::PlaceAt(const engine::Vector3& position) {
    if (auto* rect = GetGameObject().GetComponent<engine::RectTransform>()) {
        rect->anchoredPosition = {position.x, position.y};
    }
}

}  // namespace deadrock
