/*
 * Makes the progression part available to the engine in two separate steps: its templates are
 * registered with a world, and its long-lived service is put under the controller's object.
 * Registration may be repeated on one world, while service creation has no such guard.
 */
#include "progression/ProgressionFeature.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "progression/expedition/DialogExpedition.h"
#include "progression/expedition/DialogExpeditionBoost.h"
#include "progression/expedition/DialogExpeditionDetail.h"
#include "progression/expedition/DialogExpeditionInfo.h"
#include "progression/expedition/ExpeditionComponent.h"
#include "progression/expedition/ExpeditionItemComponent.h"
#include "progression/expedition/ExpeditionManager.h"
#include "progression/prestige/DialogPrestige.h"
#include "progression/worldmap/WorldMapScene.h"

namespace deadrock {

namespace {

// A path that is already taken keeps its first builder; a second call with the same path changes
// nothing.
void RegisterOnce(engine::World& world, std::string_view path, void (*builder)(engine::GameObject&)) {
    if (!world.HasTemplate(path)) {
        world.RegisterTemplate(std::string(path), builder);
    }
}

}  // namespace

void RegisterProgressionFeature(engine::World& world) {
    RegisterOnce(world, DialogPrestige::kTemplatePath, &DialogPrestige::BuildTemplate);
    RegisterOnce(world, ExpeditionItemComponent::kTemplate, &ExpeditionItemComponent::BuildTemplate);
    RegisterOnce(world, ExpeditionComponent::kTemplate, &ExpeditionComponent::BuildTemplate);
    RegisterOnce(world, DialogExpedition::kTemplatePath, &DialogExpedition::BuildTemplate);
    RegisterOnce(world, DialogExpeditionDetail::kTemplatePath, &DialogExpeditionDetail::BuildTemplate);
    RegisterOnce(world, DialogExpeditionBoost::kTemplatePath, &DialogExpeditionBoost::BuildTemplate);
    RegisterOnce(world, DialogExpeditionInfo::kTemplatePath, &DialogExpeditionInfo::BuildTemplate);
    // The world map brings its own set of templates, so this call runs again on each registration.
    WorldMapScene::RegisterTemplates(world);
}

// Each call adds another child with another ExpeditionManager, so it belongs in a setup that runs
// once per controller object.
void CreateProgressionServices(engine::GameObject& controllerObject) {
    controllerObject.CreateChild("ExpeditionManager").AddComponent<ExpeditionManager>();
}

}  // namespace deadrock
