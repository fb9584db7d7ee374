#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Fades and switches a whole subtree: its alpha multiplies every graphic below, `interactable` false
// makes every control below refuse input, `blocksRaycasts` false lets the pointer pass through it.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // When set, groups further up do not affect this subtree.
    bool ignoreParentGroups = false;
};

}  // namespace engine
