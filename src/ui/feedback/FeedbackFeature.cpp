/*
 * Registers both feedback templates in a world; a template the world already has is left as it is.
 */
#include "ui/feedback/FeedbackFeature.h"

#include "engine/scene/World.h"
#include "ui/feedback/FlyingIconEffect.h"
#include "ui/feedback/ReceiveEffect.h"

namespace deadrock {

void RegisterFeedbackFeature(engine::World& world) {
    FlyingIconEffect::RegisterTemplate(world);
    ReceiveEffect::RegisterTemplate(world);
}

}  // namespace deadrock
