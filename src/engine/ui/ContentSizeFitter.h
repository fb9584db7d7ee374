#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Sizes its element to what its content asks for (a layout group's children, a text, an image), per axis,
// in each layout pass.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
