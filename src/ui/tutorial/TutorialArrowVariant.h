#pragma once

#include "ui/tutorial/TutorialArrow.h"

namespace deadrock {

// The arrow for targets on the screen layer: it stands on the tutorial canvas, its rest point in canvas
// units from the bottom-left, and bounces in canvas units.
class TutorialArrowVariant : public TutorialArrow {
public:
    bool IsUiArrow() const override { return true; }

protected:
    void PlaceAt(const engine::Vector3& position) override;
};

}  // namespace deadrock
