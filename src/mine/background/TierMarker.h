#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class SpriteRenderer;
}

namespace deadrock {

// A mark at a tier boundary of the column (after every fifth shaft), where a barrier stands; the tier
// background chooses its sprite.
class TierMarker : public engine::Component {
public:
    static constexpr const char* kTemplate = "Prefabs/Mine/TierMileStone";

    engine::Handle<engine::SpriteRenderer> markerSprite;

    static void BuildTemplate(engine::GameObject& root);
};

}  // namespace deadrock
