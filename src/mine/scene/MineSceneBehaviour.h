#pragma once

#include "core/controller/GameBehaviour.h"
#include "engine/scene/Handle.h"

namespace deadrock {

class MineController;

// The base of the mine scene's components: the way to the scene's controller, found once and kept while
// it lives. A component that outlives a reload finds the new controller on its next call.
class MineSceneBehaviour : public GameBehaviour {
public:
    MineController* GetMineController();

protected:
    void Awake() override { GameBehaviour::Awake(); }
    void Start() override { GameBehaviour::Start(); }
    void Update() override { GameBehaviour::Update(); }

private:
    engine::Handle<MineController> cachedMineController_;
};

}  // namespace deadrock
