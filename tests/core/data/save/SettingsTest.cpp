// The player's switches: stored form, change event and listeners.
#include <gtest/gtest.h>

#include "core/data/save/SavegameTestSupport.h"
#include "core/data/save/StaticStringPair.h"

namespace deadrock {
namespace {

using Json = nlohmann::ordered_json;

TEST(Settings, FirstStartStoresTheDefaults) {
    testing::LogCapture log;
    testing::HubStores stores;
    std::unique_ptr<DataManager> hub = stores.Build(false);
    // Nothing was stored before Build, so this text was written while the hub was created. The
    // whole string is compared, so key order and spacing count as well as the values.
    EXPECT_EQ(stores.preferences.GetString(StaticStringPair::SettingData),
              R"({"HasLikeFanpage":false,"Sound":true,"Music":true,"Notification":true})");
    EXPECT_TRUE(hub->settings.Sound());
    EXPECT_FALSE(hub->settings.HasLikeFanpage());
}

TEST(Settings, EverySetSavesAndRunsTheListenersInOrder) {
    testing::LogCapture log;
    testing::HubStores stores;
    std::unique_ptr<DataManager> hub = stores.Build(false);
    std::vector<std::string> calls;
    bool added = false;
    hub->settingsListeners.Add([&] {
        calls.push_back("first");
        // A listener added during a run is called in that run.
        if (!added) {
            // The flag stays true after the first run. Without it each run would register one more
            // listener, and the second expected list below would no longer equal the first.
            added = true;
            hub->settingsListeners.Add([&] { calls.push_back("added"); });
        }
    });
    hub->settingsListeners.Add([&] { calls.push_back("second"); });

    hub->settings.SetMusic(true);  // unchanged value: still saved and announced
    // "added" comes last although "first" registers it, because "second" was already in the list
    // by the time the run started.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "added"}));

    calls.clear();
    hub->settings.SetSound(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "added"}));
    Json stored = Json::parse(stores.preferences.GetString(StaticStringPair::SettingData));
    EXPECT_EQ(stored["Sound"], false);
    EXPECT_EQ(stored["Music"], true);

    hub->settings.SetNotification(false);
    hub->settings.SetHasLikeFanpage(true);
    stored = Json::parse(stores.preferences.GetString(StaticStringPair::SettingData));
    EXPECT_EQ(stored["Notification"], false);
    EXPECT_EQ(stored["HasLikeFanpage"], true);
}

TEST(Settings, StoredSwitchesAreRead) {
    struct Case {
        const char* name;
        std::string stored;
        bool sound, music, notification, fanpage;
        // Whether the hub is expected to have put something under SettingDataCorrupt.
        bool keptAside;
    };
    // The brackets balance, so this is well-formed JSON that only a limit on depth can turn down.
    // Sound is false ahead of the nesting, yet the case expects true: nothing read before the
    // failure may survive.
    const std::string deep =
        "{\"Sound\":false,\"x\":" + std::string(50'000, '[') + std::string(50'000, ']') + "}";
    // A bad value costs only its own key, and the text still counts as readable: "Music":0 is not
    // taken as false but leaves the default true. Text that can't be parsed loses all its values
    // and is the only kind kept aside.
    const Case cases[] = {
        {"all stored", R"({"HasLikeFanpage":true,"Sound":false,"Music":false,"Notification":false})", false,
         false, false, true, false},
        {"a missing key keeps its default", R"({"Sound":false})", false, true, true, false, false},
        {"wrong types keep defaults", R"({"Sound":"off","Music":0,"Extra":1})", true, true, true, false,
         false},
        {"unreadable text gives defaults", R"({"Sound":fal)", true, true, true, false, true},
        {"nesting too deep gives defaults", deep, true, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::LogCapture log;
        testing::HubStores stores;
        // Has to come before Build, since the switches are read while the hub is created.
        stores.preferences.SetString(StaticStringPair::SettingData, c.stored);
        int changes = 0;
        std::unique_ptr<DataManager> hub = stores.Build(false);
        // Added after Build, so the count covers what follows: neither the getters nor ToJsonText
        // may announce a change.
        hub->settingsListeners.Add([&] { ++changes; });
        EXPECT_EQ(hub->settings.Sound(), c.sound);
        EXPECT_EQ(hub->settings.Music(), c.music);
        EXPECT_EQ(hub->settings.Notification(), c.notification);
        EXPECT_EQ(hub->settings.HasLikeFanpage(), c.fanpage);
        EXPECT_EQ(stores.preferences.HasKey(StaticStringPair::SettingDataCorrupt), c.keptAside);
        // Whatever was read is written back in the stored form.
        EXPECT_EQ(stores.preferences.GetString(StaticStringPair::SettingData), hub->settings.ToJsonText());
        EXPECT_EQ(changes, 0);
    }
}

TEST(Settings, ReadingRaisesNoChange) {
    int changes = 0;
    std::optional<SettingData> read = SettingData::FromJsonText(R"({"Music":false})");
    ASSERT_TRUE(read.has_value());
    // Attaching the callback must not fire it either. SetMusic(false) then repeats the value just
    // read and still counts as one change.
    read->OnValueChanged = [&] { ++changes; };
    EXPECT_EQ(changes, 0);
    read->SetMusic(false);
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace deadrock
