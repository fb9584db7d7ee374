// The settings dialog: its switches change the settings, save them and run every settings listener; the
// rows follow the settings once the dialog has been shown; notifications switched off are cancelled; the
// statistics and game-services rows; and the dialog's picture.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/device/GameServicesFake.h"
#include "support/GoldenPicture.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/settings/DialogSetting.h"
#include "ui/settings/DialogStatistics.h"
#include "ui/settings/SettingsTestSupport.h"

namespace deadrock::settingstest {
namespace {

// Drives the settings dialog by taps, direct calls and changes to the settings, and checks the
// rows, the stored JSON and the listener count after each. A tap goes from a row's button to the
// setting, which is saved and then runs the settings listeners; the dialog, once shown, is one of
// them and rewrites its rows. The fake game services stand in for the store: they count the calls
// and keep the achievements callback for the test to run. They are installed through a static
// setter, so they outlive a dialog until TearDown clears them.
struct FakeGameServices : engine::GameServicesFake {
    bool initialised = false;
    bool initialiseAtOnce = true;
    int initialiseCalls = 0;
    int achievementViews = 0;
    std::function<void(const std::string&)> closed;

    bool IsCloudInitialised() override { return initialised; }
    void InitialiseCloud() override {
        ++initialiseCalls;
        initialised = initialiseAtOnce;
    }
    void ShowAchievements(std::function<void(const std::string&)> onClosed) override {
        ++achievementViews;
        closed = std::move(onClosed);
    }
};

class SettingsDialogTest : public SettingsFixture {
protected:
    // The counting listener is added before a test shows the dialog. It counts every run of the
    // listeners, including those caused by a test changing a setting directly.
    void SetUp() override {
        SettingsFixture::SetUp();
        dialog = dynamic_cast<DialogSetting*>(registry->GetDialogSetting());
        ASSERT_NE(dialog, nullptr);
        DataManager::Instance().settingsListeners.Add([this] { ++listenerRuns; });
    }
    void TearDown() override {
        // The services are held statically. Left in place, the fake would still be there for the
        // next test, and the one that expects no services would find a store.
        DialogSetting::SetGameServices(nullptr);
        SettingsFixture::TearDown();
    }

    void Open() {
        dialog->Show();
        Frames(30);
    }
    static std::string Label(const engine::Handle<SettingsOptionRow>& row) {
        return row->mainButton->GetLabel();
    }
    static std::string Picture(const engine::Handle<SettingsOptionRow>& row) {
        return row->mainButton->GetComponent<engine::Image>()->SpritePath();
    }
    nlohmann::json Stored() const {
        // With nothing saved yet this parses to an empty object instead of failing on missing
        // text.
        return nlohmann::json::parse(preferences.GetString("SettingData", "{}"));
    }

    DialogSetting* dialog = nullptr;
    int listenerRuns = 0;
};

TEST_F(SettingsDialogTest, EachSwitchFlipsItsSettingSavesItAndRewritesItsRow) {
    struct Case {
        const char* name;
        // Pointers to members let one loop body serve all three switches: each case names its row
        // in the dialog, its getter in the settings and its key in the stored JSON.
        engine::Handle<SettingsOptionRow> DialogSetting::*row;
        bool (SettingData::*get)() const;
        const char* key;
    };
    const Case cases[] = {
        {"sound", &DialogSetting::soundRow, &SettingData::Sound, "Sound"},
        {"music", &DialogSetting::musicRow, &SettingData::Music, "Music"},
        {"notifications", &DialogSetting::notificationRow, &SettingData::Notification, "Notification"},
    };
    Open();
    const SettingData& settings = DataManager::Instance().settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& row = dialog->*c.row;
        // All three settings start switched on, so the first tap must switch off.
        ASSERT_TRUE((settings.*c.get)());
        EXPECT_EQ(Label(row), "On");
        EXPECT_EQ(Picture(row), DialogSetting::kOnImage);

        // Compared as a difference because the count keeps growing over the cases: each tap may
        // run the listeners once and no more.
        const int runsBefore = listenerRuns;
        TapButton(*row->mainButton);
        EXPECT_FALSE((settings.*c.get)());
        EXPECT_EQ(Stored()[c.key], false);
        EXPECT_EQ(listenerRuns, runsBefore + 1);
        EXPECT_EQ(Label(row), "Off");
        EXPECT_EQ(Picture(row), DialogSetting::kOffImage);

        // The second tap returns to the first value, with a second save and rewrite.
        TapButton(*row->mainButton);
        EXPECT_TRUE((settings.*c.get)());
        EXPECT_EQ(Stored()[c.key], true);
        EXPECT_EQ(listenerRuns, runsBefore + 2);
        EXPECT_EQ(Label(row), "On");
        EXPECT_EQ(Picture(row), DialogSetting::kOnImage);
    }
    // Each switch touched its own setting only; the fan-page flag is never set.
    EXPECT_EQ(Stored(),
              (nlohmann::json{
                  {"HasLikeFanpage", false}, {"Sound", true}, {"Music", true}, {"Notification", true}}));
    EXPECT_EQ(dialog->GetFrame()->titleText->GetText(), "Settings");
}

TEST_F(SettingsDialogTest, TemplateCarriesTheTenRowsAndTheDrivenButtons) {
    const engine::Handle<SettingsOptionRow> DialogSetting::*rows[] = {
        &DialogSetting::extraRow1,     &DialogSetting::likePageRow,     &DialogSetting::soundRow,
        &DialogSetting::musicRow,      &DialogSetting::notificationRow, &DialogSetting::extraRow2,
        &DialogSetting::statisticsRow, &DialogSetting::idleRow,         &DialogSetting::cloudRow,
        &DialogSetting::extraRow3};
    for (const auto row : rows) {
        ASSERT_TRUE(dialog->*row);
        EXPECT_TRUE((dialog->*row)->caption);
    }
    // The three extra rows are left out here; only their presence and caption are checked above.
    for (const auto row : {&DialogSetting::likePageRow, &DialogSetting::soundRow, &DialogSetting::musicRow,
                           &DialogSetting::notificationRow, &DialogSetting::statisticsRow,
                           &DialogSetting::idleRow, &DialogSetting::cloudRow}) {
        EXPECT_TRUE((dialog->*row)->mainButton);
    }
}

TEST_F(SettingsDialogTest, SwitchingNotificationsOffCancelsThemAndOnSchedulesNothing) {
    Open();
    // Calls the handler directly, without a tap. The cancel count must stay at 1 through the rest
    // of the test, so neither switching back on nor another switch may cancel again.
    dialog->ToggleNotification();
    EXPECT_FALSE(DataManager::Instance().settings.Notification());
    EXPECT_EQ(notifications->cancels, 1);
    dialog->ToggleNotification();
    EXPECT_TRUE(DataManager::Instance().settings.Notification());
    EXPECT_EQ(notifications->cancels, 1);
    EXPECT_EQ(notifications->schedules, 0);
    // The other switches leave the notifications alone.
    dialog->ToggleSound();
    dialog->ToggleMusic();
    EXPECT_EQ(notifications->cancels, 1);
}

TEST_F(SettingsDialogTest, RowsFollowTheSettingsOnlyAfterTheFirstShowAndAlsoWhileHidden) {
    SettingData& settings = DataManager::Instance().settings;
    // The setting changes before the first Show, so the row still reads On until Open brings it in
    // line with the stored value.
    settings.SetMusic(false);
    Frames(2);
    // Never shown: not listening yet, the template's label stands.
    EXPECT_EQ(Label(dialog->musicRow), "On");

    Open();
    EXPECT_EQ(Label(dialog->musicRow), "Off");
    dialog->Close();
    // No frame is stepped between these changes and the checks below, so the rows of the closed
    // dialog must be rewritten within the setter calls themselves.
    settings.SetMusic(true);
    settings.SetSound(false);
    EXPECT_EQ(Label(dialog->musicRow), "On");
    EXPECT_EQ(Label(dialog->soundRow), "Off");
    EXPECT_EQ(Label(dialog->likePageRow), "Like");
}

TEST_F(SettingsDialogTest, AListenerOfADestroyedDialogIsSkipped) {
    Open();
    dialog->GetGameObject().Destroy();
    // The frame lets the destruction take effect before the setting changes. The dialog had joined
    // the listeners when it was shown, so the next change has to get past its entry and still run
    // the fixture's listener.
    Frames(1);
    const int runsBefore = listenerRuns;
    DataManager::Instance().settings.SetSound(false);
    EXPECT_EQ(listenerRuns, runsBefore + 1);
}

TEST_F(SettingsDialogTest, StatisticsRowOpensTheStatisticsAboveTheSettings) {
    Open();
    TapButton(*dialog->statisticsRow->mainButton);
    auto* statistics = dynamic_cast<DialogStatistics*>(registry->Existing(DialogSlot::Statistics));
    ASSERT_NE(statistics, nullptr);
    EXPECT_TRUE(statistics->Visible());
    EXPECT_TRUE(dialog->Visible());
    // The statistics open on top without closing the settings, which makes two open dialogs.
    EXPECT_EQ(registry->CountOpenDialogs(), 2);
    // The idle row's button does nothing but click.
    TapButton(*dialog->idleRow->mainButton);
    EXPECT_EQ(registry->CountOpenDialogs(), 2);
    // Opening a dialog or tapping the idle row changes no setting, so no listener may have run.
    EXPECT_EQ(listenerRuns, 0);
}

TEST_F(SettingsDialogTest, ConnectAsksTheStoreToStartAndShowsTheAchievements) {
    auto services = std::make_shared<FakeGameServices>();
    DialogSetting::SetGameServices(services);
    Open();
    const auto& cloud = dialog->cloudRow;
    EXPECT_EQ(Label(cloud), "Connect");
    EXPECT_EQ(cloud->caption->GetText(), "Connect to Game Services to Save your game");

    TapButton(*cloud->mainButton);
    EXPECT_EQ(services->initialiseCalls, 1);
    EXPECT_EQ(services->achievementViews, 1);
    // The store is up at once, but the row shows it only on its next rewrite.
    EXPECT_EQ(Label(cloud), "Connect");
    // Music is already on at this point. Setting the same value still runs the listeners, and that
    // is what makes the cloud row notice the started store.
    DataManager::Instance().settings.SetMusic(true);
    EXPECT_EQ(Label(cloud), "Connected");
    EXPECT_EQ(Picture(cloud), DialogSetting::kOnImage);
    EXPECT_EQ(cloud->caption->GetText(), "You have connected to Game Services");

    // Once up, the store is not asked to start again; the view still opens.
    TapButton(*cloud->mainButton);
    EXPECT_EQ(services->initialiseCalls, 1);
    EXPECT_EQ(services->achievementViews, 2);

    std::vector<std::string> lines;
    // The sink writes into the local `lines`, so the previous one is put back before that vector
    // goes out of scope.
    engine::LogSink previous =
        engine::SetLogSink([&lines](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    ASSERT_TRUE(services->closed);
    services->closed("");
    // A call with an error text logs two lines, first the dismissal and then the error.
    services->closed("signed out");
    engine::SetLogSink(previous);
    EXPECT_EQ(lines, (std::vector<std::string>{"Achievements view dismissed", "Achievements view dismissed",
                                               "Error signed out"}));
}

TEST_F(SettingsDialogTest, WithoutGameServicesTheCloudRowStaysDisconnected) {
    Open();
    TapButton(*dialog->cloudRow->mainButton);
    // Sets the value it already has, just to force a rewrite of the rows; without it the Connect
    // label could simply be stale.
    DataManager::Instance().settings.SetSound(true);
    EXPECT_EQ(Label(dialog->cloudRow), "Connect");
    EXPECT_EQ(Picture(dialog->cloudRow), DialogSetting::kOffImage);
    EXPECT_TRUE(dialog->Visible());
}

using SettingsPicture = SettingsPictureFixture;

TEST_F(SettingsPicture, SettingsDialogDrawsAsTheGoldenPicture) {
    auto* dialog = dynamic_cast<DialogSetting*>(registry->GetDialogSetting());
    ASSERT_NE(dialog, nullptr);
    // One switch is turned off so that the picture holds both looks of a switch.
    DataManager::Instance().settings.SetMusic(false);
    dialog->Show();
    Frames(36);
    engine::PixelImage frame;
    const std::filesystem::path actual = DrawAndSave("ui_settings_actual.png", frame);
    // The backdrop shows dimmed around the window.
    const SDL_Color corner = frame.At(20, 20);
    // The backdrop's green of 0xb3 is 179, and 70 % of it is about 125, so a value from 120 to 131
    // passes. An undimmed corner at 179 fails.
    EXPECT_NEAR(corner.g, 0xb3 * 0.7, 6);
    testsupport::ExpectMatchesGolden(frame, actual, "ui_settings_1080x1920.png");
}

}  // namespace
}  // namespace deadrock::settingstest
