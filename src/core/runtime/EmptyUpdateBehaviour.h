#pragma once

#include "engine/scene/Component.h"

namespace deadrock {

// A marker placed on scene objects and templates; its start and frame steps do nothing.
class EmptyUpdateBehaviour : public engine::Component {
protected:
    void Start() override;
    void Update() override;
};

}  // namespace deadrock
