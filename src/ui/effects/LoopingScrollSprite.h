#pragma once

#include "engine/scene/Component.h"

namespace deadrock {

// A scene sprite (a background strip) that moves left a pixel per 60th of a second and jumps back to
// the right once it has left the view.
class LoopingScrollSprite : public engine::Component {
public:
    float spriteWidth = 0.0f;

    // Units per 60th of a second (one pixel).
    static constexpr float kStepUnits = 0.01f;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace deadrock
