/*
 * Hands the confirm-purchase dialog's path and builder to DialogTemplates::Register, which leaves
 * a path the world already has alone.
 */
#include "ui/dialogs/DialogsFeature.h"

#include "engine/scene/World.h"
#include "ui/dialogs/DialogConfirmPurchase.h"
#include "ui/dialogs/DialogTemplates.h"

namespace deadrock {

void RegisterDialogsFeature(engine::World& world) {
    DialogTemplates::Register(world, DialogConfirmPurchase::kTemplatePath,
                              &DialogConfirmPurchase::BuildTemplate);
}

}  // namespace deadrock
