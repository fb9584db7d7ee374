// Which copy of the savegame the game plays on, and what happens to the other one.
#include <gtest/gtest.h>

#include "core/data/save/SavegameTestSupport.h"
#include "core/data/save/StaticStringPair.h"

namespace deadrock {
namespace {

using Key = StaticStringPair;

// Up starts the store before the hub is built, Down starts it while it is marked down, and Late
// leaves it unstarted until the hub has already loaded.
enum class Cloud { Up, Down, Late };  // Late: comes up after the load, before the first save
// Empty means the key is never set in that store, Corrupt stores kCorruptText, and Present stores
// a full document with its own time and gem count.
enum class Copy { Empty, Corrupt, Present };
// New means that neither stored copy is used, which shows as a gem count of 0.
enum class Winner { New, Local, Cloud };

// Each copy carries its own gem count, so the copy in play is known by it.
constexpr double kLocalGems = 111;
// The two counts must differ from each other and from 0, the count of a new game, or a wrong
// choice of copy would go unnoticed.
constexpr double kCloudGems = 222;
// Cut off inside the mines array, so it does not parse, though its time could still be picked out.
// That 5 is higher than the 1 of each readable copy it competes with, so a choice made by time
// alone would wrongly favour it.
constexpr const char* kCorruptText = "{\"saveGameTime\": 5, \"mines\": [";

// Goes through the real writer, so the stored text is a whole document with one default mine, and
// two copies differ in nothing but time and gems.
std::string Document(double saveGameTime, double gems) {
    SavegameData s;
    s.saveGameTime = saveGameTime;
    s.superDiamond = gems;
    s.mines.push_back(MineSavegame{});
    return s.ToJsonText();
}

// One row of the table. A time has a meaning only where its copy is Present; the zeros beside
// Empty and Corrupt never reach a store.
struct Case {
    const char* name;
    Cloud cloud;
    Copy local;
    double localTime;
    Copy remote;
    double cloudTime;
    Winner winner;
};

// Equal times are decided by when the cloud comes up: at 1.5 against 1.5 a cloud that is up before
// loading wins, while at 1 against 1 a late one loses to the game already being played. The Down
// rows give the cloud time 9 to show that a newer copy cannot win while it is out of reach.
const Case kCases[] = {
    {"up, both empty", Cloud::Up, Copy::Empty, 0, Copy::Empty, 0, Winner::New},
    {"up, cloud empty", Cloud::Up, Copy::Present, 1, Copy::Empty, 0, Winner::Local},
    {"up, local empty", Cloud::Up, Copy::Empty, 0, Copy::Present, 1, Winner::Cloud},
    {"up, local newer", Cloud::Up, Copy::Present, 2, Copy::Present, 1, Winner::Local},
    {"up, cloud newer", Cloud::Up, Copy::Present, 1, Copy::Present, 2, Winner::Cloud},
    {"up, same time", Cloud::Up, Copy::Present, 1.5, Copy::Present, 1.5, Winner::Cloud},
    {"up, local corrupt", Cloud::Up, Copy::Corrupt, 0, Copy::Present, 1, Winner::Cloud},
    {"up, cloud corrupt", Cloud::Up, Copy::Present, 1, Copy::Corrupt, 0, Winner::Local},
    {"up, local corrupt, cloud empty", Cloud::Up, Copy::Corrupt, 0, Copy::Empty, 0, Winner::New},
    {"up, both corrupt", Cloud::Up, Copy::Corrupt, 0, Copy::Corrupt, 0, Winner::New},
    {"down, local present", Cloud::Down, Copy::Present, 1, Copy::Present, 9, Winner::Local},
    {"down, local corrupt", Cloud::Down, Copy::Corrupt, 0, Copy::Present, 9, Winner::New},
    {"down, local empty", Cloud::Down, Copy::Empty, 0, Copy::Present, 9, Winner::New},
    {"late, cloud newer", Cloud::Late, Copy::Present, 1, Copy::Present, 2, Winner::Cloud},
    {"late, local newer", Cloud::Late, Copy::Present, 2, Copy::Present, 1, Winner::Local},
    {"late, same time", Cloud::Late, Copy::Present, 1, Copy::Present, 1, Winner::Local},
    {"late, local empty", Cloud::Late, Copy::Empty, 0, Copy::Present, 1, Winner::Cloud},
    {"late, cloud empty", Cloud::Late, Copy::Present, 1, Copy::Empty, 0, Winner::Local},
    {"late, cloud corrupt", Cloud::Late, Copy::Present, 1, Copy::Corrupt, 0, Winner::Local},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it a failure would print the raw bytes of the row.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class SavegameCopyChoice : public ::testing::TestWithParam<Case> {};

// Both stores have to be filled before Build, because the hub it returns has already loaded its
// savegame. The checks then go from the game in play to the local copy, the cloud copy and the
// copy set aside.
TEST_P(SavegameCopyChoice, PlaysOnTheRightCopyAndKeepsTheOther) {
    const Case& c = GetParam();
    testing::LogCapture log;
    testing::HubStores stores;
    std::string localText = c.local == Copy::Corrupt ? kCorruptText : Document(c.localTime, kLocalGems);
    std::string cloudText = c.remote == Copy::Corrupt ? kCorruptText : Document(c.cloudTime, kCloudGems);
    if (c.local != Copy::Empty) {
        stores.preferences.SetString(Key::SaveGameData, localText);
    }
    if (c.remote != Copy::Empty) {
        stores.cloud.Put(Key::SaveGameIdleCloud, cloudText);
    }
    // Set before Initialise, so that the store is already down when it is started.
    if (c.cloud == Cloud::Down) {
        stores.cloud.SetDown(true);
    }
    if (c.cloud != Cloud::Late) {
        stores.cloud.Initialise();  // the loading screen starts it before the hub exists
    }

    std::unique_ptr<DataManager> hub = stores.Build();
    int replaced = 0;
    // Added after Build, so a choice made while loading is not counted. That is why the rows where
    // the cloud is up and wins still expect 0 below.
    hub->savegameReplacedListeners.Add([&replaced] { ++replaced; });
    if (c.cloud == Cloud::Late) {
        // The hub has loaded, and with no local copy has even begun a new game, yet it must not
        // have tried to write to a cloud that is not up.
        EXPECT_TRUE(stores.cloud.SetCalls().empty());
        stores.cloud.BecomeInitialised();
        // By the end of this save the late cloud copy must have been weighed against the running
        // game, and have replaced it if it is the newer one.
        hub->SaveGame();
    }

    const double expectedGems = c.winner == Winner::Local   ? kLocalGems
                                : c.winner == Winner::Cloud ? kCloudGems
                                                            : 0;
    EXPECT_DOUBLE_EQ(hub->savegame.superDiamond, expectedGems);
    EXPECT_EQ(replaced, c.cloud == Cloud::Late && c.winner == Winner::Cloud ? 1 : 0);
    // Of the rows above, only "up, both empty" gets here. The counter grows by 0.0001 per save, so
    // a second save on the first run would show as 0.0002.
    if (c.winner == Winner::New && c.cloud == Cloud::Up && c.local == Copy::Empty) {
        EXPECT_DOUBLE_EQ(hub->savegame.saveGameTime, 0.0001);  // the first run's single save
    }

    // The local copy is always the game in play.
    std::optional<SavegameData> local =
        SavegameData::FromJsonText(stores.preferences.GetString(Key::SaveGameData));
    // Stops the test here, since the next line dereferences the optional.
    ASSERT_TRUE(local.has_value());
    EXPECT_TRUE(*local == hub->savegame);

    // The cloud copy: never written while down, never written over when unreadable, else the game in play.
    std::optional<std::string> stored = stores.cloud.Stored(Key::SaveGameIdleCloud);
    // SetCalls is checked instead of the stored text, because these rows do have a cloud copy: Put
    // placed it there without being recorded as a call.
    if (c.cloud == Cloud::Down) {
        EXPECT_TRUE(stores.cloud.SetCalls().empty());
    } else if (c.remote == Copy::Corrupt) {
        EXPECT_EQ(stored, std::optional<std::string>(kCorruptText));
        EXPECT_EQ(stores.preferences.GetString(Key::SaveGameIdleCloudCorrupt), kCorruptText);
        // A further save must leave the unreadable text alone too, so the protection has to last
        // beyond loading.
        hub->SaveGame();
        EXPECT_EQ(stores.cloud.Stored(Key::SaveGameIdleCloud), std::optional<std::string>(kCorruptText));
    } else {
        ASSERT_TRUE(stored.has_value());
        std::optional<SavegameData> cloud = SavegameData::FromJsonText(*stored);
        ASSERT_TRUE(cloud.has_value());
        // Compares whole records, so the cloud must match in its save counter as well as in its
        // gems.
        EXPECT_TRUE(*cloud == hub->savegame);
    }

    // An unreadable local copy is kept aside, not lost.
    EXPECT_EQ(stores.preferences.HasKey(Key::SaveGameDataCorrupt), c.local == Copy::Corrupt);
    if (c.local == Copy::Corrupt) {
        EXPECT_EQ(stores.preferences.GetString(Key::SaveGameDataCorrupt), kCorruptText);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SavegameCopyChoice, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 // GoogleTest allows only letters, digits and underscores here, so
                                 // "up, both empty" becomes "up__both_empty". Row names must still
                                 // be unique after this. The cast is needed because isalnum is
                                 // undefined for negative char values.
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) {
                                     ch = '_';
                                 }
                             }
                             return name;
                         });

TEST(SavegameSave, FirstRunCreatesTheNewGameInBothStores) {
    testing::LogCapture log;
    testing::HubStores stores;
    stores.cloud.Initialise();
    std::unique_ptr<DataManager> hub = stores.Build();
    const SavegameData& s = hub->savegame;
    ASSERT_EQ(s.mines.size(), 1u);
    EXPECT_EQ(s.mines[0].MineOrder(), 0);
    for (Continent c : {Continent::Grass, Continent::Sand, Continent::Sakura}) {
        EXPECT_DOUBLE_EQ(hub->GetCash(c), 10);
    }
    // One entry per card of the table; the first card of each area is owned.
    std::map<int32_t, int32_t> levels;
    // The card's own id repeats its key, and the two must agree.
    for (const auto& [id, card] : s.dicCollect) {
        EXPECT_EQ(card.CollectibleId, id);
        levels[id] = card.Level;
    }
    EXPECT_EQ(levels, (std::map<int32_t, int32_t>{{0, 1}, {1, 0}, {10, 1}, {11, 0}, {20, 1}}));
    EXPECT_DOUBLE_EQ(s.saveGameTime, 0.0001);
    ASSERT_EQ(stores.cloud.SetCalls().size(), 1u);
    // Comparing the texts shows that the single save gave both stores the same document, byte for
    // byte.
    EXPECT_EQ(stores.cloud.SetCalls()[0].value, stores.preferences.GetString(Key::SaveGameData));
}

TEST(SavegameSave, EverySaveAddsToTheCounterAndWritesBothCopies) {
    testing::LogCapture log;
    testing::HubStores stores;
    stores.cloud.Initialise();
    std::unique_ptr<DataManager> hub = stores.Build();
    hub->savegame.superDiamond = 42;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(hub->SaveGame());
    }
    // The first run's save and the three above make 4 x 0.0001. A tolerance is used because
    // repeated additions of 0.0001 pick up rounding errors.
    EXPECT_NEAR(hub->savegame.saveGameTime, 0.0004, 1e-12);
    std::optional<SavegameData> cloud =
        SavegameData::FromJsonText(*stores.cloud.Stored(Key::SaveGameIdleCloud));
    ASSERT_TRUE(cloud.has_value());
    EXPECT_DOUBLE_EQ(cloud->superDiamond, 42);
    EXPECT_DOUBLE_EQ(cloud->saveGameTime, hub->savegame.saveGameTime);

    // A failed cloud write does not stop the local one.
    stores.cloud.SetFailWrites(true);
    // A new value is needed here: with 42 the check below would also pass on the text of an
    // earlier save.
    hub->savegame.superDiamond = 43;
    hub->SaveGame();
    EXPECT_DOUBLE_EQ(
        SavegameData::FromJsonText(stores.preferences.GetString(Key::SaveGameData))->superDiamond, 43);
}

TEST(SavegameSave, ProgressSurvivesARestart) {
    testing::LogCapture log;
    testing::HubStores stores;
    {
        // The inner scope destroys this hub before the next one is built. The stores outlive both,
        // and with no cloud the preferences are the only place the second hub can load from.
        std::unique_ptr<DataManager> hub = stores.Build(/*withCloud=*/false);
        hub->savegame.superDiamond = 77;
        // A fractional key shows that the factor survives being turned into a JSON member name and
        // back.
        hub->savegame.dicBoostEnd[2.5] = 123;
        hub->savegame.mines[0].CorridorLevel = {5, 3};
        hub->SaveGame();
    }
    std::unique_ptr<DataManager> hub = stores.Build(/*withCloud=*/false);
    EXPECT_DOUBLE_EQ(hub->savegame.superDiamond, 77);
    EXPECT_EQ(hub->savegame.dicBoostEnd.at(2.5), 123);
    EXPECT_EQ(hub->savegame.mines[0].CorridorLevel, (std::vector<int32_t>{5, 3}));
}

}  // namespace
}  // namespace deadrock
