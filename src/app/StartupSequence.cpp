/*
 * Passes the scene and both stores straight to LoadingScreen::Create and returns the screen it
 * made.
 */
#include "app/StartupSequence.h"

#include "ui/LoadingScreen.h"

namespace deadrock {

LoadingScreen& StartupSequence::Build(engine::Scene& scene, engine::CloudStore* cloud,
                                      engine::PreferenceStore* preferences) {
    return LoadingScreen::Create(scene, cloud, preferences);
}

}  // namespace deadrock
