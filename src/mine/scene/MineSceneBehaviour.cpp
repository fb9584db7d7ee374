/*
 * Looks the scene's controller up through the world and keeps it in a handle, searching again only
 * once that handle is empty.
 */
#include "mine/scene/MineSceneBehaviour.h"

#include "engine/scene/World.h"
#include "mine/scene/MineController.h"

namespace deadrock {

MineController* MineSceneBehaviour::GetMineController() {
    if (MineController* cached = cachedMineController_.Get()) {
        return cached;
    }
    MineController* found = GetWorld().FindObjectOfType<MineController>(true);
    cachedMineController_ = engine::Handle<MineController>(found);
    return found;
}

}  // namespace deadrock
