#include "app/GameScenes.h"

#include "app/MineTravelScreen.h"
#include "app/StartupSequence.h"
#include "engine/scene/World.h"

namespace deadrock {

void GameScenes::Register(engine::World& world, GameController::Platform platform,
                          engine::CloudStore* cloud) {
    engine::SceneManager& scenes = world.Scenes();
    scenes.RegisterScene(kFirstScene, [cloud](engine::Scene& scene) {
        scene.CreateObject("Startup").AddComponent<StartupSequence>(cloud);
    });
    scenes.RegisterScene("Init", [platform](engine::Scene& scene) {
        // The presentation services join as children of this object as they are built.
        scene.CreateObject("GameController").AddComponent<GameController>(platform);
    });
    scenes.RegisterScene("Mine", [](engine::Scene& scene) { scene.CreateObject("MinePlaceholder"); });
    scenes.RegisterScene("LoadMine", [](engine::Scene& scene) {
        scene.CreateObject("MineTravel").AddComponent<MineTravelScreen>();
    });
}

}  // namespace deadrock
