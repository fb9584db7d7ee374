// Damaged and hostile savegame copies through the real load path: a file preferences store with its
// backup and a cloud store. Whatever the damage, the player keeps the progress of the sound copy.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/data/save/SavegameTestSupport.h"
#include "core/data/save/StaticStringPair.h"
#include "engine/io/FileIo.h"
#include "engine/io/IoTestSupport.h"

namespace deadrock {
namespace {

using Key = StaticStringPair;

// The progress of the sound copies, told apart by their gems.
constexpr double kGoodGems = 4321;
constexpr double kBackupGems = 1234;

std::string GoodDocument(double saveGameTime, double gems) {
    SavegameData s;
    s.saveGameTime = saveGameTime;
    s.superDiamond = gems;
    for (int i = 0; i < 3; ++i) {
        MineSavegame mine;
        mine.ContinentIndex = 0;
        mine.MineIndex = i;
        mine.CorridorLevel = {4, 2};
        s.mines.push_back(mine);
    }
    s.mineUnlocked = 2;
    return s.ToJsonText();
}

std::string Deep(int levels) {
    return "{\"saveGameTime\":999,\"mines\":" + std::string(static_cast<size_t>(levels), '[') +
           std::string(static_cast<size_t>(levels), ']') + "}";
}

std::string MillionMines() {
    std::string text = "{\"saveGameTime\":999,\"mines\":[";
    for (int i = 0; i < 1'000'000; ++i) {
        text += i == 0 ? "{}" : ",{}";
    }
    return text + "]}";
}

std::string OverSize() {
    std::string text = GoodDocument(999, 7);
    text.pop_back();
    return text + ",\"padding\":\"" + std::string(3 << 20, 'x') + "\"}";
}

struct Damage {
    const char* name;
    std::function<std::string()> text;
    // A copy without mines is damaged only next to one that has mines; alone it is played.
    bool playableAlone = false;
};

const Damage kDamages[] = {
    {"deep", [] { return Deep(40'000); }},
    {"wrong_types", [] { return std::string(R"({"saveGameTime":999,"mines":"lost","firstAreaCoin":"x"})"); }},
    {"no_mines", [] { return std::string(R"({"saveGameTime":999,"superDiamond":5})"); }, true},
    {"over_size", OverSize},
    {"million_mines", MillionMines},
    {"truncated",
     [] {
         std::string text = GoodDocument(999, 7);
         return text.substr(0, text.size() / 2);
     }},
};

// Where the damaged copy sits and which sound copy there is besides.
enum class Setup {
    LocalOnly,        // damaged local copy, nothing else: a new game, the text kept aside
    LocalWithBackup,  // damaged local copy, sound previous preferences copy, no cloud
    CloudNewer,       // sound local copy, damaged cloud copy with the larger counter
    CloudOlder,       // damaged local copy with the larger counter, sound cloud copy
};

struct Case {
    Damage damage;
    Setup setup;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.damage.name << " setup " << static_cast<int>(c.setup);
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    const char* setups[] = {"LocalOnly", "LocalWithBackup", "CloudNewer", "CloudOlder"};
    return std::string(info.param.damage.name) + "_" + setups[static_cast<int>(info.param.setup)];
}

class DamagedSavegame : public ::testing::TestWithParam<Case> {
protected:
    engine::testing::TempFolder folder;
    engine::FakeCloudStore cloud;
    testing::LogCapture log;

    std::unique_ptr<DataManager> Build(engine::PreferenceStore& preferences, bool withCloud) {
        DataManager::Services services;
        services.preferences = &preferences;
        services.cloud = withCloud ? &cloud : nullptr;
        services.resourceRoot = testing::TestTablesRoot();
        return DataManager::Create(services);
    }
};

TEST_P(DamagedSavegame, ThePlayerKeepsTheSoundCopy) {
    const Case& c = GetParam();
    const std::string damaged = c.damage.text();
    const bool withCloud = c.setup == Setup::CloudNewer || c.setup == Setup::CloudOlder;
    {
        engine::FilePreferenceStore preferences(folder.Path());
        if (c.setup == Setup::LocalWithBackup) {
            preferences.SetString(Key::SaveGameData, GoodDocument(5, kBackupGems));
        }
        preferences.SetString(Key::SaveGameData,
                              c.setup == Setup::CloudNewer ? GoodDocument(5, kGoodGems) : damaged);
    }
    if (withCloud) {
        cloud.Put(Key::SaveGameIdleCloud,
                  c.setup == Setup::CloudNewer ? damaged : GoodDocument(5, kGoodGems));
        cloud.Initialise();
    }

    const bool alone = c.setup == Setup::LocalOnly && c.damage.playableAlone;
    const double kept = alone                               ? 5
                        : c.setup == Setup::LocalOnly       ? 0
                        : c.setup == Setup::LocalWithBackup ? kBackupGems
                                                            : kGoodGems;
    const size_t mines = c.setup == Setup::LocalOnly ? 1 : 3;
    {
        engine::FilePreferenceStore preferences(folder.Path());
        std::unique_ptr<DataManager> hub = Build(preferences, withCloud);
        EXPECT_DOUBLE_EQ(hub->savegame.superDiamond, kept);
        EXPECT_EQ(hub->savegame.mines.size(), mines);
        EXPECT_GE(hub->savegame.firstAreaCoin, 10);
        // The damaged text is never lost: it stays under its backup key (cut when huge), or untouched in
        // the cloud when it cannot be read at all.
        const char* backupKey =
            c.setup == Setup::CloudNewer ? Key::SaveGameIdleCloudCorrupt : Key::SaveGameDataCorrupt;
        const std::string keptAside = preferences.GetString(backupKey);
        EXPECT_EQ(keptAside.empty(), alone);
        EXPECT_EQ(keptAside, damaged.substr(0, keptAside.size()));
        hub->SaveGame();
        hub->SaveGame();
    }

    // After two saves every copy holds the progress, and a restart plays on it again.
    engine::FilePreferenceStore preferences(folder.Path());
    for (const std::string& text : {preferences.GetString(Key::SaveGameData),
                                    preferences.GetBackupString(Key::SaveGameData).value_or("")}) {
        std::optional<SavegameData> stored = SavegameData::FromJsonText(text);
        ASSERT_TRUE(stored.has_value());
        EXPECT_DOUBLE_EQ(stored->superDiamond, kept);
    }
    if (withCloud) {
        std::optional<std::string> cloudText = cloud.Stored(Key::SaveGameIdleCloud);
        ASSERT_TRUE(cloudText.has_value());
        std::optional<SavegameData> stored = SavegameData::FromJsonText(*cloudText);
        if (c.setup == Setup::CloudNewer && !SavegameData::FromJsonText(damaged)) {
            EXPECT_EQ(*cloudText, damaged);  // an unreadable cloud copy is never written over
        } else {
            ASSERT_TRUE(stored.has_value());
            EXPECT_DOUBLE_EQ(stored->superDiamond, kept);
        }
    }
    std::unique_ptr<DataManager> again = Build(preferences, withCloud);
    EXPECT_DOUBLE_EQ(again->savegame.superDiamond, kept);
    EXPECT_EQ(again->savegame.mines.size(), mines);
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (const Damage& damage : kDamages) {
        for (Setup setup : {Setup::LocalOnly, Setup::LocalWithBackup, Setup::CloudNewer, Setup::CloudOlder}) {
            cases.push_back({damage, setup});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedSavegame, ::testing::ValuesIn(AllCases()), CaseName);

// The fault as a player met it: the local savegame string cut by a crash inside a valid preferences file,
// a good previous copy beside it, no cloud. The game plays on the previous copy, and the saves that follow
// never put the cut one in its place.
class CutLocalSavegame : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FilePreferenceStore preferences(folder.Path());
        preferences.SetString(Key::SaveGameData, GoodDocument(3, kBackupGems));
        const std::string good = GoodDocument(3.0001, kGoodGems);
        cut = good.substr(0, good.size() - 40);
        preferences.SetString(Key::SaveGameData, cut);
    }

    engine::testing::TempFolder folder;
    testing::LogCapture log;
    std::string cut;
};

TEST_F(CutLocalSavegame, PlaysOnThePreviousCopyAndNeverRotatesItAway) {
    for (auto writes :
         {engine::FilePreferenceStore::Writes::Immediate, engine::FilePreferenceStore::Writes::Background}) {
        SetUp();
        engine::FilePreferenceStore preferences(folder.Path(), writes);
        DataManager::Services services;
        services.preferences = &preferences;
        services.resourceRoot = testing::TestTablesRoot();
        std::unique_ptr<DataManager> hub = DataManager::Create(services);
        EXPECT_DOUBLE_EQ(hub->savegame.superDiamond, kBackupGems);
        EXPECT_EQ(hub->savegame.mines.size(), 3u);
        EXPECT_EQ(preferences.GetString(Key::SaveGameDataCorrupt), cut);
        EXPECT_TRUE(log.Contains("previous copy"));
        // Setting the cut text aside and writing the repaired game left the previous copy alone.
        std::optional<std::string> held = preferences.GetBackupString(Key::SaveGameData);
        ASSERT_TRUE(held.has_value());
        EXPECT_EQ(*held, GoodDocument(3, kBackupGems));

        hub->savegame.superDiamond += 1;
        hub->SaveGame();
        // Background writes keep only the newest pending snapshot: let the first save land on its own.
        hub->WaitForSaves();
        hub->SaveGame();
        hub->WaitForSaves();
        std::optional<std::string> backup = preferences.GetBackupString(Key::SaveGameData);
        ASSERT_TRUE(backup.has_value());
        std::optional<SavegameData> previous = SavegameData::FromJsonText(*backup);
        ASSERT_TRUE(previous.has_value());
        EXPECT_DOUBLE_EQ(previous->superDiamond, kBackupGems + 1);
    }
}

}  // namespace
}  // namespace deadrock
