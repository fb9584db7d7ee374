/*
 * Ties the achievements dialog's template path to its builder, the same path
 * DialogAchievements::Open uses to create the dialog.
 */
#include "services/achievements/AchievementsFeature.h"

#include "engine/scene/World.h"
#include "services/achievements/DialogAchievements.h"
#include "ui/dialogs/DialogTemplates.h"

namespace deadrock {

void RegisterAchievementsFeature(engine::World& world) {
    DialogTemplates::Register(world, DialogAchievements::kTemplatePath, &DialogAchievements::BuildTemplate);
}

}  // namespace deadrock
