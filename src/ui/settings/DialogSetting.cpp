/*
 * Builds the settings dialog's rows and ties them to the saved settings and the device's game
 * services. BuildTemplate lays the rows out through AddRow and keeps a handle to each; Start
 * registers RefreshSettings as a settings listener, fills the rows once and binds the buttons. The
 * switch handlers only write the setting, and the rows change when the listener runs. The game
 * services sit in one static slot shared by all settings dialogs.
 */
#include "ui/settings/DialogSetting.h"

#include <utility>

#include "core/controller/GameController.h"
#include "core/data/DataManager.h"
#include "engine/io/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WeakCallback.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/DialogTemplates.h"

namespace deadrock {

namespace {

// The slot is created empty on first use and returned by reference, so that SetGameServices can
// replace its content.
std::shared_ptr<DialogSetting::GameServices>& GameServicesSlot() {
    static std::shared_ptr<DialogSetting::GameServices> services;
    return services;
}

// Row placement inside the content box, from its top edge.
constexpr float kRowWidth = 820.0f;
constexpr float kRowHeight = 112.0f;
constexpr float kRowStep = 122.0f;
constexpr float kRowTop = 30.0f;
constexpr engine::Vec2 kToggleSize{200.0f, 89.0f};
// The switch label sits on the half of the bar the knob leaves free.
constexpr float kLabelShare = 0.72f;
constexpr float kSwitchLabelPadding = 40.0f;
// Captions keep this much of the row's height free above and below.
constexpr float kCaptionMargin = 14.0f;
constexpr float kActionLabelSize = 38.0f;
constexpr engine::Vec2 kActionSize{220.0f, 100.0f};
constexpr const char* kBlueButtonSprite = "Images/UI/Common/button_blue";
constexpr const char* kIdleIcon = "Images/UI/Buttons/icon_idle";
constexpr const char* kPanelSprite = "Images/UI/Common/panel";

enum class RowLook { Section, Toggle, WideToggle, Action, Idle };

// Moves a switch's label to the side opposite the knob. For a bar 200 wide the label gets 200 *
// 0.72 - 40 = 104, and its centre shifts by 200 * 0.28 / 2 = 28: to the left when on, to the right
// when off. Has to be called again whenever the state changes. A button without a label or rect is
// left as it is.
void PlaceSwitchLabel(GameButton& button, bool on) {
    engine::Text* label = button.LabelText();
    auto* labelRect = label != nullptr ? label->GetComponent<engine::RectTransform>() : nullptr;
    auto* barRect = button.GetComponent<engine::RectTransform>();
    if (labelRect == nullptr || barRect == nullptr) {
        return;
    }
    const float width = barRect->sizeDelta.x;
    // Kept off the knob and the bar's rounded end.
    labelRect->sizeDelta.x = width * kLabelShare - kSwitchLabelPadding;
    labelRect->anchoredPosition.x = (on ? -1.0f : 1.0f) * width * (1.0f - kLabelShare) / 2.0f;
}

// Adds one row at a fixed slot and fills in its caption and, except for a section, its button.
// Rows hang from the content's top edge: index 0 sits at y = 30, index 1 at 30 - 122 = -92, and
// the step leaves 10 between rows 112 high. A section ignores buttonLabel.
SettingsOptionRow& AddRow(engine::GameObject& content, int index, const std::string& name,
                          const std::string& caption, RowLook look, const std::string& buttonLabel = {}) {
    engine::RectTransform& rect =
        DialogTemplates::AddRect(content, name, {0.0f, kRowTop - kRowStep * static_cast<float>(index)},
                                 {kRowWidth, kRowHeight}, {0.5f, 1.0f});
    rect.pivot = {0.5f, 1.0f};
    engine::GameObject& object = rect.GetGameObject();
    auto& row = object.AddComponent<SettingsOptionRow>();

    if (look == RowLook::Section) {
        // A heading between groups of options: no button, the caption across the row.
        engine::Text& text =
            DialogTemplates::AddText(object, "Caption", {0.0f, -4.0f}, {kRowWidth, kRowHeight}, 46.0f);
        text.bold = true;
        text.color = DialogTemplates::kInk;
        text.SetText(caption);
        row.caption = &text;
        // Leaves early with mainButton unset, so code that uses a row's button has to check for
        // it.
        return row;
    }

    engine::Image& panel =
        DialogTemplates::AddImage(object, "Panel", kPanelSprite, {0.0f, 0.0f}, {kRowWidth, kRowHeight});
    panel.type = engine::Image::Type::Sliced;
    panel.SetBorder({28.0f, 28.0f, 28.0f, 28.0f});
    // The caption takes 820 - 310 = 510 around x = -125, so it runs from -380 to 130. The button's
    // centre is at 410 - 130 = 280, and the widest one (220) starts at 170, which leaves 40
    // between them.
    engine::Text& text = DialogTemplates::AddText(
        object, "Caption", {-125.0f, 0.0f}, {kRowWidth - 310.0f, kRowHeight - 2.0f * kCaptionMargin}, 38.0f);
    text.alignH = engine::TextAlignH::Left;
    text.autoSize = true;
    text.autoSizeMin = 26.0f;
    text.SetText(caption);
    row.caption = &text;

    const engine::Vec2 buttonAt{kRowWidth / 2.0f - 130.0f, 0.0f};
    switch (look) {
        case RowLook::Toggle:
        case RowLook::WideToggle: {
            // Every switch has the same size; a longer label ("Connect") is set smaller instead.
            const engine::Vec2 size = kToggleSize;
            // The settings start switched on; the game-services connection starts off.
            const bool on = look == RowLook::Toggle;
            GameButton& button = DialogTemplates::AddButton(
                object, "MainButton", on ? DialogSetting::kOnImage : DialogSetting::kOffImage, buttonLabel,
                buttonAt, size);
            // The bar art is a pill, not a 9-slice frame.
            button.GetGameObject().GetComponent<engine::Image>()->type = engine::Image::Type::Simple;
            if (engine::Text* label = button.LabelText()) {
                label->fontSize = on ? 36.0f : 30.0f;
                label->outlineWidth = 4.0f;
                // With wrapping off, a label that is too long shrinks, down to size 20, and stays
                // on one line.
                label->wrap = false;
                label->autoSize = true;
                label->autoSizeMin = 20.0f;
            }
            PlaceSwitchLabel(button, on);
            row.mainButton = &button;
            break;
        }
        case RowLook::Action:
            row.mainButton = &DialogTemplates::AddButton(object, "MainButton", kBlueButtonSprite, buttonLabel,
                                                         buttonAt, kActionSize);
            // Room around the word inside the button.
            if (engine::Text* label = row.mainButton->LabelText()) {
                label->fontSize = kActionLabelSize;
            }
            break;
        case RowLook::Idle: {
            GameButton& button = DialogTemplates::AddButton(object, "MainButton", kIdleIcon, buttonLabel,
                                                            buttonAt, {96.0f, 96.0f});
            button.GetGameObject().GetComponent<engine::Image>()->type = engine::Image::Type::Simple;
            row.mainButton = &button;
            break;
        }
        // Sections have returned above; the case is here so that the switch names every look.
        case RowLook::Section:
            break;
    }
    return row;
}

}  // namespace

// Only swaps the slot: a dialog already on screen shows the new connection state at its next
// RefreshSettings. A null pointer is allowed and means no services.
void DialogSetting::SetGameServices(std::shared_ptr<GameServices> services) {
    GameServicesSlot() = std::move(services);
}

// Returns a shared pointer by value, so a caller keeps the services alive for as long as it uses
// them, even if the slot is replaced meanwhile.
std::shared_ptr<DialogSetting::GameServices> DialogSetting::CurrentGameServices() {
    return GameServicesSlot();
}

// ---- Template ----

void DialogSetting::BuildTemplate(engine::GameObject& root) {
    auto& dialog = root.AddComponent<DialogSetting>();
    DialogTemplates::FrameStyle style;
    style.windowSize = {960.0f, 1400.0f};
    const DialogTemplates::Frame frame = DialogTemplates::BuildFrame(root, style);
    engine::GameObject& content = *frame.content;

    // The number is the row's slot from the top. Each has to be used once, or two rows lie on top
    // of each other; putting a row in between means renumbering those below it.
    dialog.extraRow1 = &AddRow(content, 0, "GameRow", "Game", RowLook::Section);
    dialog.likePageRow =
        &AddRow(content, 1, "LikePageRow", "Like our fan page", RowLook::Action, kFanpageLabel);
    dialog.soundRow = &AddRow(content, 2, "SoundRow", "Sound Effects", RowLook::Toggle, kOnLabel);
    dialog.musicRow = &AddRow(content, 3, "MusicRow", "Music", RowLook::Toggle, kOnLabel);
    dialog.notificationRow =
        &AddRow(content, 4, "NotificationRow", "Notifications", RowLook::Toggle, kOnLabel);
    dialog.extraRow2 = &AddRow(content, 5, "ProgressRow", "Progress", RowLook::Section);
    dialog.statisticsRow = &AddRow(content, 6, "StatisticsRow", "Statistics", RowLook::Action, "Open");
    dialog.idleRow =
        &AddRow(content, 7, "IdleRow", "Your mines keep digging while you are away", RowLook::Idle);
    dialog.cloudRow = &AddRow(content, 8, "CloudRow", kConnectCaption, RowLook::WideToggle, kConnectLabel);
    dialog.extraRow3 = &AddRow(content, 9, "FooterRow", "Deadrock Mines", RowLook::Section);
    // The footer borrows the section look and is then toned down to small, plain body text.
    if (engine::Text* footer = dialog.extraRow3->caption.Get()) {
        footer->fontSize = 32.0f;
        footer->bold = false;
        footer->color = DialogTemplates::kBodyTextColor;
    }
}

// ---- Dialog ----

void DialogSetting::Start() {
    DialogBase::Start();
    if (DialogFrame* frame = GetFrame()) {
        frame->SetTitle(kTitle);
    }
    // Bound to the dialog: a destroyed dialog (a scene torn down) is no longer called.
    DataManager::Instance().settingsListeners.Add([this] { RefreshSettings(); }, *this);
    // Replaces the template's default switch states with the saved ones at once, without waiting
    // for the next save.
    RefreshSettings();
    BindHandlers();
}

void DialogSetting::BindHandlers() {
    // Assigns the row's click action and skips a row or button that is missing, so a template with
    // fewer rows still works. The assignment replaces an earlier action, so binding again does not
    // make a tap count twice.
    auto bind = [this](const engine::Handle<SettingsOptionRow>& row, void (DialogSetting::*handler)()) {
        SettingsOptionRow* options = row.Get();
        GameButton* button = options != nullptr ? options->mainButton.Get() : nullptr;
        if (button == nullptr) {
            return;
        }
        button->clickAction = engine::WeakCallback(*this, handler);
    };
    bind(soundRow, &DialogSetting::ToggleSound);
    bind(musicRow, &DialogSetting::ToggleMusic);
    bind(notificationRow, &DialogSetting::ToggleNotification);
    bind(statisticsRow, &DialogSetting::OpenStatistics);
    bind(idleRow, &DialogSetting::IdleAction);
    if (SettingsOptionRow* row = cloudRow.Get(); row != nullptr && row->mainButton) {
        auto connect = engine::WeakCallback(*this, &DialogSetting::ConnectCloud);
        auto show = engine::WeakCallback(*this, &DialogSetting::ShowAchievements);
        // One tap does both steps in this order: the cloud is asked to start first, then the
        // achievements are requested, without waiting for the start to finish. The lambda holds
        // the two weak callbacks and not the dialog itself. With no services the first step logs
        // and the second returns silently.
        row->mainButton->clickAction = [connect, show] {
            connect();
            show();
        };
    }
}

void DialogSetting::ToggleSound() {
    SettingData& settings = DataManager::Instance().settings;
    // The row is not touched here; its switch follows through the settings listener. The same goes
    // for the other two switches.
    settings.SetSound(!settings.Sound());
}

void DialogSetting::ToggleMusic() {
    SettingData& settings = DataManager::Instance().settings;
    settings.SetMusic(!settings.Music());
}

void DialogSetting::ToggleNotification() {
    SettingData& settings = DataManager::Instance().settings;
    settings.SetNotification(!settings.Notification());
    // Read back after the flip, so true means notifications have just been switched on.
    if (settings.Notification()) {
        return;
    }
    GameController* gameController = Controller();
    INotificationScheduler* scheduler =
        gameController != nullptr ? gameController->LocalNotificationScheduler() : nullptr;
    // The setting has already been changed by now, so a missing controller or scheduler costs only
    // the cancelling.
    if (scheduler == nullptr) {
        engine::LogInfo("notifications switched off; no notification scheduler to cancel them");
        return;
    }
    scheduler->CancelAllNotifications();
}

void DialogSetting::OpenStatistics() {
    DialogController* registry = controller.Get();
    // A missing registry and a missing dialog both end up as null and share the warning below.
    DialogBase* statistics = registry != nullptr ? registry->GetDialogStatistics() : nullptr;
    if (statistics == nullptr) {
        engine::LogWarning("the statistics dialog is not available");
        return;
    }
    statistics->Show();
}

void DialogSetting::ConnectCloud() {
    std::shared_ptr<GameServices> services = CurrentGameServices();
    if (services == nullptr) {
        engine::LogInfo("no game services on this device");
        return;
    }
    // Once the cloud is up, further taps on the row skip the start and go straight on to the
    // achievements.
    if (!services->IsCloudInitialised()) {
        services->InitialiseCloud();
    }
}

void DialogSetting::ShowAchievements() {
    std::shared_ptr<GameServices> services = CurrentGameServices();
    if (services == nullptr) {
        return;
    }
    // The view may be closed after this dialog is gone, which is why the callback is a weak one.
    services->ShowAchievements(engine::WeakCallback(*this, &DialogSetting::OnAchievementsClosed));
}

void DialogSetting::OnAchievementsClosed(const std::string& error) {
    engine::LogInfo("Achievements view dismissed");
    // An empty error means a normal close. Either way the result is only logged and no row
    // changes.
    if (!error.empty()) {
        engine::LogInfo("Error {}", error);
    }
}

void DialogSetting::RefreshSettings() {
    const SettingData& settings = DataManager::Instance().settings;
    // Rewrites one switch as a whole: sprite, word and label position belong together, since the
    // label has to leave the side the knob moves to. A button without an image still gets its word
    // and position.
    auto showSwitch = [](const engine::Handle<SettingsOptionRow>& row, bool on, const char* onLabel,
                         const char* offLabel) {
        SettingsOptionRow* options = row.Get();
        GameButton* button = options != nullptr ? options->mainButton.Get() : nullptr;
        if (button == nullptr) {
            return;
        }
        if (auto* image = button->GetGameObject().GetComponent<engine::Image>()) {
            image->SetSprite(on ? kOnImage : kOffImage);
        }
        button->SetLabel(on ? onLabel : offLabel);
        PlaceSwitchLabel(*button, on);
    };
    showSwitch(soundRow, settings.Sound(), kOnLabel, kOffLabel);
    showSwitch(musicRow, settings.Music(), kOnLabel, kOffLabel);
    showSwitch(notificationRow, settings.Notification(), kOnLabel, kOffLabel);

    // This row has an action button and not a switch, so only its word follows the flag.
    if (SettingsOptionRow* row = likePageRow.Get(); row != nullptr && row->mainButton) {
        row->mainButton->SetLabel(settings.HasLikeFanpage() ? kFanpageLikedLabel : kFanpageLabel);
    }

    std::shared_ptr<GameServices> services = CurrentGameServices();
    // The null test has to come first; without services the row counts as not connected.
    const bool connected = services != nullptr && services->IsCloudInitialised();
    showSwitch(cloudRow, connected, kConnectedLabel, kConnectLabel);
    // The cloud row is the one switch whose caption changes too, so it is set apart from
    // showSwitch and needs its own check.
    if (SettingsOptionRow* row = cloudRow.Get(); row != nullptr && row->caption) {
        row->caption->SetText(connected ? kConnectedCaption : kConnectCaption);
    }
}

}  // namespace deadrock
