// The repair of a loaded savegame against the design tables (tests/data/save_tables).
#include <functional>

#include <gtest/gtest.h>

#include "core/data/save/SavegameTestSupport.h"
#include "core/data/save/StaticStringPair.h"

namespace deadrock {
namespace {

using Json = nlohmann::ordered_json;

// A sound two-mine save to damage.
Json BaseDocument() {
    // The values lie within the test tables, so a case sees no repair but the one it provokes.
    SavegameData s;
    s.saveGameTime = 3;
    s.mines.resize(2);
    // A new mine starts at index 0, so the second one needs its own place.
    s.mines[1].MineIndex = 1;
    s.mineUnlocked = 1;
    s.mines[0].CorridorLevel = {5, 2};
    s.mines[0].ElevatorLevel = 4;
    s.dicSkill = {{1, 2}};
    s.numberDailyReward = 1;
    for (int32_t id : {0, 1, 10, 11, 20}) {
        // Cards 0, 10 and 20 start at level 1 and the others at 0, the same state the repair
        // builds when the collection is absent.
        s.dicCollect[id] = {id, id % 10 == 0 ? 1 : 0, 0};
    }
    return s.ToJson();
}

// Sends the document through the normal load: stored as preference text, then read by a newly
// built hub. The savegame is returned by value, so it outlives the hub and the stores, which end
// with this function.
SavegameData LoadRepaired(const Json& document) {
    testing::HubStores stores;
    stores.preferences.SetString(StaticStringPair::SaveGameData, document.dump());
    return stores.Build(/*withCloud=*/false)->savegame;
}

// Damage works on the JSON rather than on SavegameData, so a case can also store what the struct
// cannot hold, such as null in place of a number.
struct RepairCase {
    const char* name;
    std::function<void(Json&)> damage;
    std::function<void(const SavegameData&)> check;
};

// Every case starts from a fresh base document, so damage does not carry over. The trace puts the
// case name on failures reported inside the lambdas. A failed ASSERT in a check leaves just that
// lambda, and the remaining cases still run.
void RunCases(const std::vector<RepairCase>& cases) {
    for (const RepairCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing::LogCapture log;
        Json document = BaseDocument();
        c.damage(document);
        c.check(LoadRepaired(document));
    }
}

// A negative amount of money becomes 0 and a null one takes the default of 10. Skill points are
// the exception: a negative count is kept as stored.
TEST(RepairGame, Wallets) {
    RunCases({
        {"negative cash is 0, others untouched",
         [](Json& d) {
             d["firstAreaCoin"] = -5.0;
             d["thirdAreaCoin"] = -1e300;
             // A sound value between two damaged ones shows that the wallets are repaired
             // separately.
             d["secondAreaCoin"] = 7.5;
         },
         [](const SavegameData& s) {
             EXPECT_EQ(s.firstAreaCoin, 0);
             EXPECT_EQ(s.secondAreaCoin, 7.5);
             EXPECT_EQ(s.thirdAreaCoin, 0);
         }},
        {"null cash reads as the default", [](Json& d) { d["secondAreaCoin"] = nullptr; },
         [](const SavegameData& s) { EXPECT_EQ(s.secondAreaCoin, 10); }},
        {"negative gems and networth are 0",
         [](Json& d) {
             d["superDiamond"] = -3.0;
             d["texasCoinNetworth"] = -1.0;
         },
         [](const SavegameData& s) {
             EXPECT_EQ(s.superDiamond, 0);
             EXPECT_EQ(s.texasCoinNetworth, 0);
         }},
        {"negative skill points stay as stored", [](Json& d) { d["secondAreaSkillPoint"] = -4; },
         [](const SavegameData& s) { EXPECT_EQ(s.secondAreaSkillPoint, -4); }},
        {"negative idle cash of a mine is 0", [](Json& d) { d["mines"][1]["IdleCash"] = -9.0; },
         [](const SavegameData& s) { EXPECT_EQ(s.mines[1].IdleCash, 0); }},
    });
}

// An index past the end is not always handled alike: currentMine 7 moves to the last owned mine,
// 1, while a daily reward of 9 starts again at 0.
TEST(RepairGame, MinesAndIndices) {
    RunCases({
        {"no mines gives the first mine", [](Json& d) { d["mines"] = nullptr; },
         [](const SavegameData& s) {
             ASSERT_EQ(s.mines.size(), 1u);
             // mineUnlocked is the index of the last mine, so it falls from 1 to 0 along with the
             // list.
             EXPECT_EQ(s.mineUnlocked, 0);
         }},
        {"more than fifteen mines keeps fifteen",
         [](Json& d) {
             Json mines = Json::array();
             // Five mines to a continent: i = 7 gives continent 1, mine 2. The entries 15 and 16
             // land on continent 3, past the last one, and are the two that get cut.
             for (int i = 0; i < 17; ++i) {
                 MineSavegame mine;
                 mine.ContinentIndex = i / 5;
                 mine.MineIndex = i % 5;
                 mines.push_back(mine.ToJson());
             }
             d["mines"] = mines;
             d["mineUnlocked"] = 16;
             // The last mine that survives the cut, so this index has to stay as it is while
             // mineUnlocked drops from 16 to 14.
             d["currentMine"] = 14;
         },
         [](const SavegameData& s) {
             EXPECT_EQ(s.mines.size(), 15u);
             EXPECT_EQ(s.mineUnlocked, 14);
             EXPECT_EQ(s.currentMine, 14);
         }},
        {"currentMine beyond the owned mines", [](Json& d) { d["currentMine"] = 7; },
         [](const SavegameData& s) { EXPECT_EQ(s.currentMine, 1); }},
        {"negative currentMine", [](Json& d) { d["currentMine"] = -1; },
         [](const SavegameData& s) { EXPECT_EQ(s.currentMine, 0); }},
        {"a mine's claimed place follows its position", [](Json& d) { d["mines"][1]["ContinentIndex"] = 2; },
         [](const SavegameData& s) {
             // The place is worked out from the position in the list, not read from the save:
             // position 1 is continent 0, mine 1, whatever the entry claims.
             EXPECT_EQ(s.mines[1].ContinentIndex, 0);
             EXPECT_EQ(s.mines[1].MineIndex, 1);
         }},
        {"levels within the tables",
         [](Json& d) {
             // One level above its limit, one below zero and one for a tier without a limit. The
             // negative one becomes 0.
             d["mines"][0]["CorridorLevel"] = Json::array({9, -2, 40});
             d["mines"][0]["ElevatorLevel"] = 99;
             d["mines"][0]["GroundLevel"] = -1;
         },
         [](const SavegameData& s) {
             // Tier 1 ends at 5, tier 2 at 3; tier 3 is not in the table and keeps its level.
             EXPECT_EQ(s.mines[0].CorridorLevel, (std::vector<int32_t>{5, 0, 40}));
             EXPECT_EQ(s.mines[0].ElevatorLevel, 4);
             EXPECT_EQ(s.mines[0].GroundLevel, 0);
         }},
        {"seats of managers that are gone",
         [](Json& d) {
             // The base document seats and owns no managers, so 5 and 3 refer to nobody. The two
             // kinds of seat are emptied differently: the elevator gets -1, while the corridor
             // entry is removed from its map.
             d["mines"][0]["ElevatorCurrentManager"] = 5;
             d["mines"][0]["CorridorCurrentManager"] = {{"1", 3}};
         },
         [](const SavegameData& s) {
             EXPECT_EQ(s.mines[0].ElevatorCurrentManager, -1);
             EXPECT_TRUE(s.mines[0].CorridorCurrentManager.empty());
         }},
        {"daily reward beyond the table", [](Json& d) { d["numberDailyReward"] = 9; },
         [](const SavegameData& s) { EXPECT_EQ(s.numberDailyReward, 0); }},
        {"daily reward within the table", [](Json& d) { d["numberDailyReward"] = 2; },
         [](const SavegameData& s) { EXPECT_EQ(s.numberDailyReward, 2); }},
    });
}

TEST(RepairGame, SkillsAndCards) {
    RunCases({
        {"skill levels within their value lists",
         [](Json& d) {
             // Level 7 is capped at 3 and level 0 is dropped. Skill 99 passes with its level
             // unchanged, but being unlisted is not enough to stay: 3000 goes because its level is
             // -1.
             d["dicSkill"] = {{"1", 7}, {"2", 0}, {"3", 2}, {"99", 4}, {"3000", -1}};
         },
         [](const SavegameData& s) {
             // Skill 1 has three values; level 0 or below is no skill; unknown skills are kept.
             EXPECT_EQ(s.dicSkill, (std::map<int32_t, int32_t>{{1, 3}, {3, 2}, {99, 4}}));
         }},
        {"collectibles absent are built from the table", [](Json& d) { d["dicCollect"] = Json::object(); },
         [](const SavegameData& s) {
             // Stops this check on a wrong count, before the at calls below could throw on a
             // missing card.
             ASSERT_EQ(s.dicCollect.size(), 5u);
             EXPECT_EQ(s.dicCollect.at(0), (CollectibleSavegame{0, 1, 0}));
             EXPECT_EQ(s.dicCollect.at(11), (CollectibleSavegame{11, 0, 0}));
             EXPECT_EQ(s.dicCollect.at(20), (CollectibleSavegame{20, 1, 0}));
         }},
        {"collectibles of another table end with one entry per card, held ones kept",
         [](Json& d) {
             // Card 0 is sound and must survive as it is. Card 1 has a wrong inner id, too high a
             // level and negative parts; the map key decides, so it becomes id 1 with 0 parts.
             // Card 55 is not in the table and goes, while 10, 11 and 20 are absent and get added.
             d["dicCollect"] = {{"0", {{"CollectibleId", 0}, {"Level", 3}, {"Parts", 4}}},
                                {"1", {{"CollectibleId", 7}, {"Level", 9}, {"Parts", -1}}},
                                {"55", {{"CollectibleId", 55}, {"Level", 2}, {"Parts", 0}}}};
         },
         [](const SavegameData& s) {
             std::vector<int32_t> ids;
             for (const auto& [id, card] : s.dicCollect) {
                 ids.push_back(id);
             }
             EXPECT_EQ(ids, (std::vector<int32_t>{0, 1, 10, 11, 20}));
             EXPECT_EQ(s.dicCollect.at(0), (CollectibleSavegame{0, 3, 4}));
             EXPECT_EQ(s.dicCollect.at(1), (CollectibleSavegame{1, 5, 0}));  // level capped at levemMax
             EXPECT_EQ(s.dicCollect.at(10), (CollectibleSavegame{10, 1, 0}));
         }},
        {"equipped cards that are no cards",
         [](Json& d) {
             // 77 is replaced by card 20, which the table holds. The value -1 is not treated as a
             // bad id and stays, as does the existing card 1.
             d["currentElevatorCard"] = 77;
             d["currentWarehouseCard"] = -1;
             d["currentCorridorCard"] = 1;
         },
         [](const SavegameData& s) {
             EXPECT_EQ(s.currentElevatorCard, 20);
             EXPECT_EQ(s.currentWarehouseCard, -1);
             EXPECT_EQ(s.currentCorridorCard, 1);
         }},
    });
}

// No save is requested here: building the hub is enough to store the repaired game. The stored
// text is written anew from the known fields, which is why an unknown member disappears.
TEST(RepairGame, RepairedGameIsWrittenBack) {
    testing::LogCapture log;
    testing::HubStores stores;
    Json document = BaseDocument();
    document["firstAreaCoin"] = -1.0;
    document["unknownMember"] = "dropped";
    stores.preferences.SetString(StaticStringPair::SaveGameData, document.dump());
    std::unique_ptr<DataManager> hub = stores.Build(/*withCloud=*/false);
    Json stored = Json::parse(stores.preferences.GetString(StaticStringPair::SaveGameData));
    EXPECT_EQ(stored["firstAreaCoin"], 0.0);
    EXPECT_FALSE(stored.contains("unknownMember"));
    // The write after the repair moves the counter on from 3 by 0.0001. That sum has no exact
    // binary form, hence the comparison with a tolerance.
    EXPECT_DOUBLE_EQ(stored["saveGameTime"].get<double>(), 3.0001);
}

// Without tables there are no limits to repair against, so the same values that are corrected in
// the tests above have to come through unchanged. Clamping to an empty table would wipe the
// player's levels and cards.
TEST(RepairGame, MissingTablesLeaveProgressAlone) {
    testing::LogCapture log;
    testing::HubStores stores;
    Json document = BaseDocument();
    // A single card on purpose: with the tables present, the collection would be filled up to
    // five.
    document["dicCollect"] = {{"0", {{"CollectibleId", 0}, {"Level", 3}, {"Parts", 4}}}};
    document["mines"][0]["ElevatorLevel"] = 99;
    document["numberDailyReward"] = 9;
    stores.preferences.SetString(StaticStringPair::SaveGameData, document.dump());
    DataManager::Services services = stores.Services(false);
    // The root is replaced before the hub is created, because the tables are looked up from there
    // during the load.
    services.resourceRoot = std::string(DEADROCK_TEST_DATA_DIR) + "/save_no_such_folder";
    std::unique_ptr<DataManager> hub = DataManager::Create(services);
    EXPECT_EQ(hub->savegame.dicCollect.size(), 1u);
    EXPECT_EQ(hub->savegame.mines[0].ElevatorLevel, 99);
    EXPECT_EQ(hub->savegame.numberDailyReward, 9);
    // The skipped repair must not be silent: the log has to mention what is missing.
    EXPECT_TRUE(log.Contains("missing"));
}

}  // namespace
}  // namespace deadrock
