#include "app/Features.h"

#include "app/GameScenes.h"
#include "core/data/DataManager.h"
#include "engine/audio/Audio.h"
#include "engine/device/DeviceServices.h"
#include "engine/scene/World.h"
#include "services/ServiceDevices.h"
#include "services/achievements/AchievementsFeature.h"
#include "services/ranking/RankingFeature.h"
#include "services/rating/RatingFeature.h"
#include "ui/UiFeatures.h"
#include "ui/settings/DialogSetting.h"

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
    // Process-wide users of the device: the data hub, the sound output, the settings dialog.
    DataManager::Services data;
    data.preferences = devices.preferences;
    data.cloud = devices.cloud;
    DataManager::Configure(data);
    engine::Audio::SetBackend(devices.audio);
    DialogSetting::SetGameServices(Unowned(devices.gameServices));
    ServiceDevices::Install(devices);

    // Each feature's templates and scenes.
    RegisterUiFeatures(world);
    RegisterAchievementsFeature(world);
    RegisterRatingFeature(world);
    RegisterRankingFeature(world);
    GameScenes::Register(world, devices, shell);
}

void Features::Uninstall() {
    engine::Audio::SetBackend(nullptr);
    DialogSetting::SetGameServices(nullptr);
    ServiceDevices::Uninstall();
    DataManager::Install(nullptr);
}

}  // namespace deadrock
