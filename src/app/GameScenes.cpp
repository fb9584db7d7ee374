#include "app/GameScenes.h"

#include "app/MineTravelScreen.h"
#include "core/startup/LoadingScreen.h"
#include "engine/scene/World.h"
#include "mine/scene/MineScene.h"
#include "ui/dialogs/DialogController.h"
#include "ui/feedback/FlyingIconEffect.h"
#include "ui/feedback/ReceiveEffectService.h"
#include "ui/feedback/ToastMessage.h"
#include "ui/sound/SoundManager.h"
#include "ui/tutorial/TutorialFeature.h"
#include "ui/tutorial/TutorialManager.h"

namespace deadrock {

void GameScenes::Register(engine::World& world, GameController::Platform platform,
                          engine::CloudStore* cloud) {
    RegisterTutorialFeature(world);
    engine::SceneManager& scenes = world.Scenes();
    engine::PreferenceStore* preferences = platform.preferences;
    scenes.RegisterScene(kFirstScene, [cloud, preferences](engine::Scene& scene) {
        LoadingScreen::Create(scene, cloud, preferences);
    });
    scenes.RegisterScene("Init", [platform](engine::Scene& scene) {
        // The presentation services are children of the controller, which finds them when it wakes (Awake
        // runs after the builder returns, so every child exists by then).
        engine::GameObject& controller = scene.CreateObject("GameController");
        controller.AddComponent<GameController>(platform);
        controller.CreateChild("SoundManager").AddComponent<SoundManager>();
        DialogController::CreateUnder(controller);
        ReceiveEffectService::Create(controller);
        FlyingIconEffect::Create(scene.GetWorld(), &controller);
        ToastMessage::Create(controller);
        TutorialManager::CreateUnder(controller);
    });
    scenes.RegisterScene("Mine", [](engine::Scene& scene) { MineScene::Build(scene); });
    scenes.RegisterScene("LoadMine", [](engine::Scene& scene) {
        scene.CreateObject("MineTravel").AddComponent<MineTravelScreen>();
    });
}

}  // namespace deadrock
