/*
 * Registers the three templates under their own paths, each only if the world has none there yet,
 * so calling this again for the same world changes nothing and a template registered earlier stays
 * in force.
 */
#include "mine/managers/ManagersFeature.h"

#include "engine/scene/World.h"
#include "mine/managers/DialogManager.h"
#include "mine/managers/DialogManagerItem.h"
#include "mine/managers/DialogManagerSell.h"

namespace deadrock {

void RegisterManagersFeature(engine::World& world) {
    const auto once = [&world](const char* path, engine::World::TemplateBuilder builder) {
        if (!world.HasTemplate(path)) {
            world.RegisterTemplate(path, std::move(builder));
        }
    };
    once(DialogManager::kTemplatePath, &DialogManager::BuildTemplate);
    once(DialogManagerItem::kTemplatePath, &DialogManagerItem::BuildTemplate);
    once(DialogManagerSell::kTemplatePath, &DialogManagerSell::BuildTemplate);
}

}  // namespace deadrock
