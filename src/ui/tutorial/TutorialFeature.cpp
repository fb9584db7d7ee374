/*
 * Registers the tutorial's template with the world under its name, with
 * TutorialManager::BuildTemplate as the function that fills the root.
 */
#include "ui/tutorial/TutorialFeature.h"

#include <string>

#include "engine/scene/World.h"
#include "ui/tutorial/TutorialManager.h"

namespace deadrock {

void RegisterTutorialFeature(engine::World& world) {
    world.RegisterTemplate(std::string(TutorialManager::kTemplate),
                           [](engine::GameObject& root) { TutorialManager::BuildTemplate(root); });
}

}  // namespace deadrock
