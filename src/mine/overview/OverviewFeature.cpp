/*
 * Makes the mine-shaft overview dialog available to a world by registering its template builder;
 * the path check lets repeated registration pass harmlessly.
 */
#include "mine/overview/OverviewFeature.h"

#include "engine/scene/World.h"
#include "mine/overview/DialogMineShaftOverview.h"

namespace deadrock {

// Needs to run before something asks the world for this template path.
void RegisterOverviewFeature(engine::World& world) {
    if (!world.HasTemplate(DialogMineShaftOverview::kTemplatePath)) {
        world.RegisterTemplate(DialogMineShaftOverview::kTemplatePath,
                               &DialogMineShaftOverview::BuildTemplate);
    }
}

}  // namespace deadrock
