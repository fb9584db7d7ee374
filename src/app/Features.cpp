#include "app/Features.h"

#include "app/GameScenes.h"
#include "core/data/DataManager.h"
#include "engine/audio/Audio.h"
#include "engine/device/AnalyticsLogger.h"
#include "engine/device/DeviceServices.h"
#include "engine/scene/World.h"
#include "mine/MineFeatures.h"
#include "mine/hooks/MineHooks.h"
#include "progression/ProgressionFeature.h"
#include "rewards/RewardsFeature.h"
#include "services/ServiceDevices.h"
#include "services/achievements/AchievementsFeature.h"
#include "services/ranking/RankingFeature.h"
#include "services/rating/RateUsPanel.h"
#include "services/rating/RatingFeature.h"
#include "ui/UiFeatures.h"
#include "ui/settings/DialogSetting.h"
#include "ui/tutorial/TutorialFeature.h"

namespace deadrock {

namespace {

// The settings dialog keeps its game services as shared; the app owns them, so the pointer is not freed.
std::shared_ptr<engine::GameServices> Unowned(engine::GameServices* services) {
    return services != nullptr ? std::shared_ptr<engine::GameServices>(services, [](engine::GameServices*) {})
                               : nullptr;
}

}  // namespace

void Features::Install(engine::World& world, const engine::DeviceServices& devices,
                       const ShellControls& shell) {
    // Process-wide users of the device: the data hub, the sound output, analytics, the settings dialog.
    DataManager::Services data;
    data.preferences = devices.preferences;
    data.cloud = devices.cloud;
    DataManager::Configure(data);
    engine::Audio::SetBackend(devices.audio);
    engine::AnalyticsLogger::Install(devices.analytics);
    DialogSetting::SetGameServices(Unowned(devices.gameServices));
    ServiceDevices::Install(devices);

    // Each feature's templates and scenes.
    RegisterUiFeatures(world);
    RegisterTutorialFeature(world);
    RegisterMineFeatures(world);
    RegisterProgressionFeature(world);
    RegisterRewardsFeature(world);
    RegisterAchievementsFeature(world);
    RegisterRatingFeature(world);
    RegisterRankingFeature(world);
    GameScenes::Register(world, devices, shell);
    // The mine's rate button opens the rate panel of the device services.
    MineHooks::SetRatePanelOpener([](engine::World& target) { RateUsPanel::Open(target); });
}

void Features::Uninstall() {
    MineHooks::SetRatePanelOpener(nullptr);
    engine::AnalyticsLogger::Install(nullptr);
    engine::Audio::SetBackend(nullptr);
    DialogSetting::SetGameServices(nullptr);
    ServiceDevices::Uninstall();
    DataManager::Install(nullptr);
}

}  // namespace deadrock
