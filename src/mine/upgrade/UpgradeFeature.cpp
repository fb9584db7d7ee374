/*
 * Registers the builders of the dialog and its row under their template paths; a path the world
 * already has is skipped, so a repeated call changes nothing.
 */
#include "mine/upgrade/UpgradeFeature.h"

#include "engine/scene/World.h"
#include "mine/upgrade/DialogUpgrade.h"
#include "mine/upgrade/UpgradeStatRow.h"

namespace deadrock {

void RegisterUpgradeFeature(engine::World& world) {
    if (!world.HasTemplate(DialogUpgrade::kTemplatePath)) {
        world.RegisterTemplate(DialogUpgrade::kTemplatePath, &DialogUpgrade::BuildTemplate);
    }
    if (!world.HasTemplate(UpgradeStatRow::kTemplatePath)) {
        world.RegisterTemplate(UpgradeStatRow::kTemplatePath, &UpgradeStatRow::BuildTemplate);
    }
}

}  // namespace deadrock
