#pragma once

#include "core/controller/GameBehaviour.h"

namespace deadrock {

// A marker placed on scene objects and templates that does only what every game component does.
class EmptyGameBehaviour : public GameBehaviour {
public:
    ~EmptyGameBehaviour() override;
};

}  // namespace deadrock
