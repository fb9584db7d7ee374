/*
 * Gathers the registration of the UI feature folders in one call, passing the same world to each
 * in turn.
 */
#include "ui/UiFeatures.h"

#include "ui/dialogs/DialogsFeature.h"
#include "ui/effects/EffectsFeature.h"
#include "ui/feedback/FeedbackFeature.h"
#include "ui/settings/SettingsFeature.h"

namespace deadrock {

void RegisterUiFeatures(engine::World& world) {
    RegisterDialogsFeature(world);
    RegisterSettingsFeature(world);
    RegisterFeedbackFeature(world);
    RegisterEffectsFeature(world);
}

}  // namespace deadrock
