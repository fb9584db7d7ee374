#pragma once

#include "engine/ui/Graphic.h"

namespace deadrock {

// Draws the skeleton on the same object (the tutorial's speaker) on the canvas, in canvas order: one
// skeleton unit is 100 canvas units, the skeleton's root on the element's pivot.
class TutorialGuideGraphic : public engine::Graphic {
public:
    static constexpr float kCanvasUnitsPerSkeletonUnit = 100.0f;

    TutorialGuideGraphic() { raycastTarget = false; }

    void Populate(engine::UiDrawContext& context, const engine::UiNode& node) override;
};

}  // namespace deadrock
