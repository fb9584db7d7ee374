#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/device/GameServices.h"
#include "engine/scene/Handle.h"
#include "ui/dialogs/DialogBase.h"
#include "ui/settings/SettingsOptionRow.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace deadrock {

// The settings dialog of the mine screen: switches sound effects, music and local notifications, shows
// the fan-page flag, opens the statistics dialog and offers the game-services connection with the
// achievements view. It keeps no state: every row is rewritten from the settings (and the cloud store's
// state) whenever a setting is saved, also while the dialog is hidden, once it has been shown once.
class DialogSetting : public DialogBase {
public:
    static constexpr std::string_view kTemplatePath = "Prefabs/Dialog/DialogSetting";
    static constexpr const char* kTitle = "Settings";
    static constexpr const char* kOnImage = "Images/UI/Settings/popup_settings_bar_open";
    static constexpr const char* kOffImage = "Images/UI/Settings/popup_settings_bar_off";
    static constexpr const char* kOnLabel = "On";
    static constexpr const char* kOffLabel = "Off";
    static constexpr const char* kFanpageLikedLabel = "Open";
    static constexpr const char* kFanpageLabel = "Like";
    static constexpr const char* kConnectedLabel = "Connected";
    static constexpr const char* kConnectLabel = "Connect";
    static constexpr const char* kConnectedCaption = "You have connected to Game Services";
    static constexpr const char* kConnectCaption = "Connect to Game Services to Save your game";

    // What the dialog needs of the device's game services.
    using GameServices = engine::GameServices;

    // The game services every settings dialog uses; none (the default) shows the row as not connected
    // and makes its button do nothing but log.
    static void SetGameServices(std::shared_ptr<GameServices> services);
    static std::shared_ptr<GameServices> CurrentGameServices();

    engine::Handle<SettingsOptionRow> extraRow1;
    engine::Handle<SettingsOptionRow> likePageRow;
    engine::Handle<SettingsOptionRow> soundRow;
    engine::Handle<SettingsOptionRow> musicRow;
    engine::Handle<SettingsOptionRow> notificationRow;
    engine::Handle<SettingsOptionRow> extraRow2;
    engine::Handle<SettingsOptionRow> statisticsRow;
    engine::Handle<SettingsOptionRow> idleRow;
    engine::Handle<SettingsOptionRow> cloudRow;
    engine::Handle<SettingsOptionRow> extraRow3;

    // The template's builder: the frame and the ten rows.
    static void BuildTemplate(engine::GameObject& root);

    // Button handlers.
    void ToggleSound();
    void ToggleMusic();
    // Turning notifications off also cancels every scheduled one; turning them on schedules nothing.
    void ToggleNotification();
    // Opens the statistics dialog above this one.
    void OpenStatistics();
    void IdleAction() {}
    // Asks the cloud store to start when it is not up yet; the row shows the result on its next rewrite.
    void ConnectCloud();
    void ShowAchievements();
    void OnAchievementsClosed(const std::string& error);

    // The settings listener: rewrites every row.
    void RefreshSettings();

protected:
    void Start() override;

private:
    void BindHandlers();
};

}  // namespace deadrock
