#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace deadrock {

// Turns its object about the y axis at a steady 100 degrees a second (a coin or a gear seen edge-on).
class ConstantSpinner : public engine::Component {
public:
    engine::Vector3 euler{0.0f, 0.0f, 0.0f};

    static constexpr float kDegreesPerSecond = 100.0f;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace deadrock
