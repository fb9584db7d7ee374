#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Overrides what layouts learn of its element. Negative values leave the element's own figure.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;  // layout groups skip the element and leave it where it is
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
};

}  // namespace engine
