/*
 * Passes the template registry one builder for each of the two dialogs, under the path that
 * dialog's class declares. The builders go in as function pointers.
 */
#include "ui/settings/SettingsFeature.h"

#include "engine/scene/World.h"
#include "ui/dialogs/DialogTemplates.h"
#include "ui/settings/DialogSetting.h"
#include "ui/settings/DialogStatistics.h"

namespace deadrock {

void RegisterSettingsFeature(engine::World& world) {
    DialogTemplates::Register(world, DialogSetting::kTemplatePath, &DialogSetting::BuildTemplate);
    DialogTemplates::Register(world, DialogStatistics::kTemplatePath, &DialogStatistics::BuildTemplate);
}

}  // namespace deadrock
