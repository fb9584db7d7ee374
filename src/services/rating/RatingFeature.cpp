/*
 * Ties the rate panel's path to its builder; RateUsPanel::Open needs this to make the panel.
 */
#include "services/rating/RatingFeature.h"

#include "engine/scene/World.h"
#include "services/rating/RateUsPanel.h"
#include "ui/dialogs/DialogTemplates.h"

namespace deadrock {

void RegisterRatingFeature(engine::World& world) {
    DialogTemplates::Register(world, RateUsPanel::kTemplatePath, &RateUsPanel::BuildTemplate);
}

}  // namespace deadrock
