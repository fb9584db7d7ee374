/*
 * Ties each scene name to a builder that fills the scene when it is loaded. Registering creates no
 * scene objects; it stores lambdas holding copies of the device pointers and shell callbacks, so
 * the devices behind them must outlive the scenes. The first scene gets the loading screen, "Init"
 * gets the controller with its services beneath it, and "LoadMine" leads on to "Mine" through the
 * travel screen.
 */
#include "app/GameScenes.h"

#include "app/MineTravelScreen.h"
#include "core/controller/GameController.h"
#include "core/startup/LoadingScreen.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/SponsorBreakDevice.h"
#include "engine/scene/World.h"
#include "mine/scene/MineScene.h"
#include "progression/ProgressionFeature.h"
#include "progression/worldmap/WorldMapScene.h"
#include "rewards/boosts/IncomeBoostManager.h"
#include "rewards/video/RewardedVideoController.h"
#include "rewards/video/SponsorBreakCard.h"
#include "services/achievements/AchievementTracker.h"
#include "services/notifications/LocalNotificationScheduler.h"
#include "ui/dialogs/DialogController.h"
#include "ui/feedback/FlyingIconEffect.h"
#include "ui/feedback/ReceiveEffectService.h"
#include "ui/feedback/ToastMessage.h"
#include "ui/sound/SoundManager.h"
#include "ui/tutorial/TutorialManager.h"

namespace deadrock {

void GameScenes::Register(engine::World& world, const engine::DeviceServices& devices,
                          const ShellControls& shell) {
    engine::SceneManager& scenes = world.Scenes();
    engine::PreferenceStore* preferences = devices.preferences;
    engine::CloudStore* cloud = devices.cloud;
    // Filled here and captured by value, because the builder runs long after this call: the
    // caller's devices and shell are locals of its start function, and a captured reference to
    // them would dangle.
    GameController::Platform platform;
    platform.social = devices.social;
    platform.preferences = devices.preferences;
    platform.setTargetFrameRate = shell.setTargetFrameRate;
    platform.setScreenMaySleep = shell.setScreenMaySleep;
    scenes.RegisterScene(kFirstScene, [cloud, preferences](engine::Scene& scene) {
        LoadingScreen::Create(scene, cloud, preferences);
    });
    // Copied out as plain pointers for the same reason, so the lambda below does not hold on to
    // the devices struct itself.
    engine::NotificationService* notifications = devices.notifications;
    engine::RewardedVideoDevice* video = devices.rewardedVideo;
    scenes.RegisterScene("Init", [platform, notifications, video](engine::Scene& scene) {
        // The presentation services are children of the controller, which finds them when it wakes (Awake
        // runs after the builder returns, so every child exists by then).
        engine::GameObject& controller = scene.CreateObject("GameController");
        controller.AddComponent<GameController>(platform);
        controller.CreateChild("SoundManager").AddComponent<SoundManager>();
        DialogController::CreateUnder(controller);
        ReceiveEffectService::Create(controller);
        FlyingIconEffect::Create(scene.GetWorld(), &controller);
        ToastMessage::Create(controller);
        LocalNotificationScheduler::CreateUnder(controller, notifications);
        TutorialManager::CreateUnder(controller);
        CreateProgressionServices(controller);
        controller.CreateChild("IncomeBoostManager").AddComponent<IncomeBoostManager>();
        controller.CreateChild("RewardedVideoController").AddComponent<RewardedVideoController>(video);
        // The cast gives null for a null device and for any other kind of video device, so the
        // card exists only where sponsor breaks stand in for videos.
        if (auto* sponsorBreak = dynamic_cast<engine::SponsorBreakDevice*>(video)) {
            SponsorBreakCard::Create(controller, sponsorBreak);
        }
    });
    scenes.RegisterScene("Mine", [](engine::Scene& scene) {
        MineScene::Build(scene);
        // Achievements are reported at each entry of the mine.
        AchievementTracker::AddTo(scene.CreateObject("AchievementTracker"));
    });
    scenes.RegisterScene("WorldMap", [](engine::Scene& scene) { WorldMapScene::Build(scene); });
    // The scene holds a single object, whose component loads "Mine" when its wait is over.
    scenes.RegisterScene("LoadMine", [](engine::Scene& scene) {
        scene.CreateObject("MineTravel").AddComponent<MineTravelScreen>();
    });
}

}  // namespace deadrock
