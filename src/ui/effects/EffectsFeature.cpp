#include "ui/effects/EffectsFeature.h"

#include "ui/effects/EffectTemplates.h"

namespace deadrock {

// Passes the world on to EffectTemplates::RegisterAll, which registers all three builders.
void RegisterEffectsFeature(engine::World& world) {
    EffectTemplates::RegisterAll(world);
}

}  // namespace deadrock
