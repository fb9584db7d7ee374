/*
 * Passes the world on to MineScene, which registers the templates.
 */
#include "mine/MineFeatures.h"

#include "mine/scene/MineScene.h"

namespace deadrock {

void RegisterMineFeatures(engine::World& world) {
    MineScene::RegisterTemplates(world);
}

}  // namespace deadrock
