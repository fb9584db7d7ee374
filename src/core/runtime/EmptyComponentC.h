#pragma once

#include "engine/scene/Component.h"

namespace deadrock {

// A marker placed on scene objects and templates; it has no steps at all.
class EmptyComponentC : public engine::Component {
public:
    ~EmptyComponentC() override;
};

}  // namespace deadrock
