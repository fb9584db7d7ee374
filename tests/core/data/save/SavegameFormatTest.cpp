// The stored document: names, order, tolerant reading and the late-game round trip.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "core/data/save/SaveJson.h"
#include "core/data/save/SavegameData.h"
#include "core/data/save/SavegameReading.h"
#include "core/data/save/SavegameTestSupport.h"
#include "engine/io/FileIo.h"
#include "engine/time/Clock.h"

namespace deadrock {
namespace {

using Json = nlohmann::ordered_json;

// A missing file is reported by name but does not end the test, because EXPECT only records the
// failure. The caller still needs its own ASSERT on what it reads.
std::string ReadFixture(const std::string& name) {
    std::optional<std::string> text = engine::ReadFile(std::string(DEADROCK_TEST_DATA_DIR) + "/" + name);
    EXPECT_TRUE(text.has_value()) << name;
    return text.value_or("");
}

// The expectations mirror save_irregular.json value by value, so the two have to be changed
// together. The log is captured from the start because one check looks for the message about a
// wrongly typed member.
TEST(SavegameFormat, ReadsHandWrittenDocumentWithIrregularMembers) {
    testing::LogCapture log;
    std::optional<SavegameData> read = SavegameData::FromJsonText(ReadFixture("save_irregular.json"));
    ASSERT_TRUE(read.has_value());
    const SavegameData& s = *read;

    EXPECT_DOUBLE_EQ(s.saveGameTime, 0.00350000010803342);
    EXPECT_DOUBLE_EQ(s.lastTimePlaying, 6.38412345678e17);
    EXPECT_EQ(s.currentMine, 1);
    EXPECT_DOUBLE_EQ(s.firstAreaCoin, 1.5e21);
    EXPECT_DOUBLE_EQ(s.coinNetworth, 3.25e22);
    EXPECT_DOUBLE_EQ(s.ChineseCoinNetworth, 12.5);
    EXPECT_EQ(s.firstAraSkillPoint, 7);
    EXPECT_EQ(s.firstAraSkillPointBuyDiamond, 2);
    EXPECT_EQ(s.firstAraSkillPointNetworth, 9);
    EXPECT_TRUE(s.isHaveLaboratory);
    EXPECT_TRUE(s.IsCompleteTutorial);

    // Null, missing and wrongly typed members keep their defaults; the wrong type is logged.
    EXPECT_DOUBLE_EQ(s.secondAreaCoin, 10);
    EXPECT_EQ(s.currentShaft, 0);
    EXPECT_TRUE(log.Contains("currentShaft"));
    EXPECT_EQ(s.currentWarehouseCard, 10);
    EXPECT_FALSE(s.isHaveExpedition);
    EXPECT_FALSE(s.isHavex2Income);
    EXPECT_FALSE(s.currentExpendation.has_value());

    // Integer keys, decimal boost-factor keys, 64-bit values.
    EXPECT_EQ(s.dicInvent, (std::map<int32_t, int32_t>{{1, 3}, {5, 1}}));
    // The exact comparison of double keys works because 2.0 and 2.5 have exact binary forms.
    EXPECT_EQ(s.dicBoostEnd,
              (std::map<double, int64_t>{{2.0, 638412999000000000}, {2.5, 638413999000000000}}));
    EXPECT_EQ(s.dicBoostStart.at(2.5), 638413000000000000);
    // This is 2 to the power of 32, which a 32-bit read would turn into 0.
    EXPECT_EQ(s.LocalNotificationDictionary.at(2), 4294967296);
    EXPECT_EQ(s.dicChest, (std::map<int32_t, int32_t>{{0, 2}, {4, 1}}));
    EXPECT_EQ(s.Achievement.at(24), 1);
    EXPECT_EQ(s.dicCollect.at(0), (CollectibleSavegame{0, 2, 4}));

    ASSERT_EQ(s.mines.size(), 2u);
    const MineSavegame& mine = s.mines[0];
    EXPECT_EQ(mine.PrestigeCount, 2);
    // Needs a true 64-bit integer read. Doubles of this size are 128 apart, so going through one
    // would change the last digits.
    EXPECT_EQ(mine.MineLastTimeVisit, 638412345678901234);
    // A whole number in decimal form counts as an integer; a real fraction such as the 3.5 in a
    // later test is refused and gives 0.
    EXPECT_EQ(mine.ElevatorLevel, 3);  // written as 3.0
    EXPECT_EQ(mine.CorridorLevel, (std::vector<int32_t>{5, 3}));
    // Shafts are numbered from 1. The lookup gives null when the seat has no record, so it is
    // asserted before being dereferenced.
    ASSERT_NE(mine.GetCorridorManagerSavegame(1), nullptr);
    EXPECT_EQ(mine.GetCorridorManagerSavegame(1)->ManagerId, 4);
    EXPECT_EQ(mine.GetCorridorManagerSavegame(1)->HireTime, 638412345000000000);
    ASSERT_NE(mine.ElevatorManagerSavegame(), nullptr);
    EXPECT_EQ(mine.ElevatorManagerSavegame()->Name, "Elevator Manager #1");
    EXPECT_EQ(mine.GroundManagerSavegame(), nullptr);
    EXPECT_TRUE(mine.GroundManagerDictionary.empty());
    // A default of 0 would not mean "nobody", because 0 is a valid key in the manager
    // dictionaries.
    EXPECT_EQ(s.mines[1].ElevatorCurrentManager, -1);  // missing member keeps the constructor's -1
    EXPECT_EQ(s.mines[1].CorridorLevel, (std::vector<int32_t>{1}));

    // The list is optional, so "no list" and "an empty list" remain two different states.
    ASSERT_TRUE(s.listchoosenExpendation.has_value());
    ASSERT_EQ(s.listchoosenExpendation->size(), 2u);
    EXPECT_EQ((*s.listchoosenExpendation)[0].ItemID, (std::vector<int32_t>{1, 3}));
    // An entry without items is still kept as an entry, with its duration.
    EXPECT_TRUE((*s.listchoosenExpendation)[1].ItemID.empty());
    EXPECT_EQ((*s.listchoosenExpendation)[1].Duration, 600);
}

// The order can be checked only because ordered_json keeps members as inserted, where the plain
// json type sorts them by name. The spellings are part of the stored format, "firstAraSkillPoint"
// included: after a rename, existing saves would no longer match and the member would fall back to
// its default.
TEST(SavegameFormat, WritesEveryMemberInStoredOrder) {
    Json json = SavegameData{}.ToJson();
    std::vector<std::string> names;
    for (const auto& [name, value] : json.items()) {
        names.push_back(name);
    }
    const std::vector<std::string> expected = {"saveGameTime",
                                               "lastTimePlaying",
                                               "currentMine",
                                               "mineUnlocked",
                                               "continentUnlocked",
                                               "currentShaft",
                                               "firstAreaCoin",
                                               "secondAreaCoin",
                                               "thirdAreaCoin",
                                               "superDiamond",
                                               "coinNetworth",
                                               "texasCoinNetworth",
                                               "ChineseCoinNetworth",
                                               "superCoinNetworth",
                                               "firstAraSkillPoint",
                                               "secondAreaSkillPoint",
                                               "thirdAreaSkillPoint",
                                               "firstAraSkillPointBuyDiamond",
                                               "secondAreaSkillPointBuyDiamond",
                                               "thirdAreaSkillPointBuyDiamond",
                                               "firstAraSkillPointNetworth",
                                               "secondAreaSkillPointNetworth",
                                               "thirdAreaSkillPointNetworth",
                                               "isHaveLaboratory",
                                               "isHaveWorkshop",
                                               "isHaveExpedition",
                                               "mines",
                                               "dicInvent",
                                               "dicBoostEnd",
                                               "dicBoostStart",
                                               "numberDailyReward",
                                               "lastDailyReward",
                                               "lastChest",
                                               "chestFromDailyReward",
                                               "LocalNotificationDictionary",
                                               "dicSkill",
                                               "dicCollect",
                                               "isOpenChest",
                                               "dicChest",
                                               "currentCorridorCard",
                                               "currentWarehouseCard",
                                               "currentElevatorCard",
                                               "expeditionTime",
                                               "expeditionLastTime",
                                               "expeditionBoostTime",
                                               "listchoosenExpendation",
                                               "currentExpendation",
                                               "Achievement",
                                               "IsCompleteTutorial",
                                               "IsOpenAchievement",
                                               "IsRated",
                                               "isHavex2Income"};
    EXPECT_EQ(names, expected);
    // A list with no mines is written as null and not as an empty array.
    EXPECT_TRUE(json["mines"].is_null());
    EXPECT_TRUE(json["currentExpendation"].is_null());
    EXPECT_DOUBLE_EQ(json["firstAreaCoin"].get<double>(), 10);
    EXPECT_EQ(json["currentElevatorCard"], 20);

    std::vector<std::string> mineNames;
    // Held in a named variable because items() only refers to its object; calling it on a
    // temporary inside the loop header would leave it dangling.
    const Json mineJson = MineSavegame{}.ToJson();
    for (const auto& [name, value] : mineJson.items()) {
        mineNames.push_back(name);
    }
    // Asserted first, since the fixed positions below would otherwise index past the end of a
    // shorter list.
    ASSERT_EQ(mineNames.size(), 25u);
    EXPECT_EQ(mineNames.front(), "ContinentIndex");
    EXPECT_EQ(mineNames[13], "CorridorLevel");
    EXPECT_EQ(mineNames[22], "GroundManagerDictionary");
    // Added last; a mine saved before them reads 0 (the video boost then counts from the last visit, and
    // nothing is pending).
    EXPECT_EQ(mineNames[23], "MineBoostx2StartTime");
    EXPECT_EQ(mineNames.back(), "PendingIdleCash");
    // Imitates a mine saved without the last two members. Reading it must give a mine equal to a
    // default one, so both absences have to be filled in by the reader.
    Json older = mineJson;
    older.erase("MineBoostx2StartTime");
    older.erase("PendingIdleCash");
    EXPECT_EQ(MineSavegame::FromJson(older), MineSavegame{});
}

TEST(SavegameFormat, KeysAndNumbersAreWrittenAsText) {
    SavegameData s;
    s.dicBoostEnd = {{2.0, 5}, {2.5, 6}, {1000.0, 7}};
    s.dicSkill = {{-3, 1}, {12, 2}};
    s.saveGameTime = 0.0003;
    // The JSON library writes NaN and infinity as null, and null reads back as the default, here
    // 10 coins. The writer therefore has to replace such values with a finite number before they
    // reach the text.
    s.firstAreaCoin = std::numeric_limits<double>::quiet_NaN();
    s.superDiamond = std::numeric_limits<double>::infinity();
    s.mines.push_back(MineSavegame{});
    s.mines[0].IdleCash = -std::numeric_limits<double>::infinity();

    Json json = Json::parse(s.ToJsonText());
    // Whole factors lose their fraction and large ones are not put in exponent form, so 2.0
    // becomes "2" and 1000.0 becomes "1000", while 2.5 stays "2.5".
    EXPECT_EQ(json["dicBoostEnd"], Json::parse(R"({"2":5,"2.5":6,"1000":7})"));
    EXPECT_EQ(json["dicSkill"], Json::parse(R"({"-3":1,"12":2})"));
    EXPECT_TRUE(json["saveGameTime"].is_number_float());
    EXPECT_DOUBLE_EQ(json["saveGameTime"].get<double>(), 0.0003);
    // Money never leaves as null, NaN or infinity.
    for (const char* name : {"firstAreaCoin", "superDiamond"}) {
        ASSERT_TRUE(json[name].is_number()) << name;
        EXPECT_TRUE(std::isfinite(json[name].get<double>())) << name;
    }
    ASSERT_TRUE(json["mines"][0]["IdleCash"].is_number());
}

TEST(SavegameFormat, UnusableTextAndValuesDoNotThrow) {
    // Some of these are cut short; "[1,2]", "null" and the quoted text are valid JSON but have no
    // object at the root. Both kinds must give no savegame instead of a default one, so that a
    // caller can tell damage from a new game.
    const std::vector<std::string> broken = {"", "{", "[1,2]", "null", "\"text\"", "{\"mines\": 5"};
    for (const std::string& text : broken) {
        EXPECT_FALSE(SavegameData::FromJsonText(text).has_value()) << text;
    }
    testing::LogCapture log;
    const char* odd =
        R"({"mines": [7, {"CorridorLevel": [1, "x", 3.5, 2]}], "dicInvent": {"a": 1, "2": "b", "3": 4},
        "dicBoostEnd": {"x2": 1, "4": 2}, "currentMine": 3000000000, "lastChest": 1e300,
        "listchoosenExpendation": {"Rarity": 1}, "Achievement": [1]})";
    // Unlike the texts above, this one parses and has an object at its root, so damage stays
    // confined to the members that carry it.
    std::optional<SavegameData> read = SavegameData::FromJsonText(odd);
    ASSERT_TRUE(read.has_value());
    // The 7 is no mine but still takes up slot 0, which keeps the real mine at index 1.
    ASSERT_EQ(read->mines.size(), 2u);  // positions are kept: a mine's position is its index
    // Unusable elements become 0 instead of being dropped, so the 2 stays with the fourth shaft.
    EXPECT_EQ(read->mines[1].CorridorLevel, (std::vector<int32_t>{1, 0, 0, 2}));
    // In a dictionary a bad entry can be dropped without moving the others: "a" is no integer key
    // and "b" is no integer value, which leaves only 3 with 4.
    EXPECT_EQ(read->dicInvent, (std::map<int32_t, int32_t>{{3, 4}}));
    EXPECT_EQ(read->dicBoostEnd, (std::map<double, int64_t>{{4.0, 2}}));
    // 3000000000 is above the 32-bit maximum of 2147483647 and must give 0, not a wrapped negative
    // number.
    EXPECT_EQ(read->currentMine, 0);
    // 1e300 is far outside the 64-bit range, where a plain cast from double would be undefined
    // behaviour.
    EXPECT_EQ(read->lastChest, 0);
    // An object where a list is expected counts as no list at all.
    EXPECT_FALSE(read->listchoosenExpendation.has_value());
    EXPECT_TRUE(read->Achievement.empty());
    EXPECT_FALSE(log.Lines().empty());
}

// A late-game save: every mine with thirty shafts and managers, the full skill tree, all cards.
SavegameData LateGameSave() {
    SavegameData s;
    s.saveGameTime = 123.4567;
    s.lastTimePlaying = 6.384e17;
    s.currentMine = 14;
    s.mineUnlocked = 14;
    s.continentUnlocked = 2;
    s.currentShaft = 30;
    // Uses 17 significant digits, the number a double may need to come back exactly, so a writer
    // that rounds to fewer fails the round trip.
    s.firstAreaCoin = 1.2345678901234567e300;
    s.secondAreaCoin = 9.87e150;
    s.thirdAreaCoin = 0.1;
    s.superDiamond = 123456;
    s.coinNetworth = 1e305;
    s.texasCoinNetworth = 2e200;
    s.ChineseCoinNetworth = 3e100;
    s.superCoinNetworth = 7e6;
    s.firstAraSkillPoint = 11;
    s.secondAreaSkillPoint = 22;
    s.thirdAreaSkillPoint = 33;
    s.isHaveLaboratory = s.isHaveWorkshop = s.isHaveExpedition = true;
    // Five mines make a continent: m = 13 gives continent 2 and index 3.
    for (int32_t m = 0; m < SavegameData::kMaxMines; ++m) {
        MineSavegame mine;
        mine.ContinentIndex = m / 5;
        mine.MineIndex = m % 5;
        mine.PrestigeCount = m % 4;
        mine.IdleCash = 1.5e20 * (m + 1);
        mine.IdleBonusCashGain = 3.25 * m;
        mine.MineLastTimeVisit = 638400000000000000 + m;
        mine.MineBoostx2EndTime = 638400000000009999;
        mine.ElevatorLevel = 2400;
        mine.GroundLevel = 2399;
        // Shafts count from 1, while the level list and the manager orders count from 0. Shaft 30
        // gets level 770 at list index 29 and the manager with order 29.
        for (int32_t shaft = 1; shaft <= 30; ++shaft) {
            mine.CorridorLevel.push_back(800 - shaft);
            ManagerSavegame manager{shaft % 7, "Shaft Manager #" + std::to_string(shaft), shaft - 1,
                                    638400000000000000 + shaft};
            mine.CorridorManagerDictionary[shaft - 1] = manager;
            mine.SetCorridorManager(shaft, shaft - 1);
        }
        // One past the highest order in use, 29; the elevator and ground counters are set to 3
        // after orders 0 to 2 in the same way.
        mine.CorridorManagerOrder = 30;
        for (int32_t order = 0; order < 3; ++order) {
            mine.ElevatorManagerDictionary[order] = {
                20 + order, "Elevator Manager #" + std::to_string(order + 1), order, 0};
            mine.GroundManagerDictionary[order] = {
                40 + order, "Warehouse Manager #" + std::to_string(order + 1), order, 5};
        }
        mine.ElevatorManagerOrder = mine.GroundManagerOrder = 3;
        // Seats hold a dictionary key, so 2 here and 0 below both point to records created in the
        // loop above.
        mine.ElevatorCurrentManager = 2;
        mine.GroundCurrentManager = 0;
        s.mines.push_back(mine);
    }
    for (int32_t item = 0; item < 40; ++item) {
        s.dicInvent[item] = item * 3;
    }
    for (double factor : {2.0, 2.5, 4.0, 10.0, 1000.0}) {
        s.dicBoostStart[factor] = 638400000000000000;
        // The cast drops the fraction, so factor 2.5 counts as 2 and ends at the same tick as
        // factor 2.0.
        s.dicBoostEnd[factor] = 638400000000000000 + static_cast<int64_t>(factor) * 36'000'000'000;
    }
    for (int32_t skill = 0; skill < 90; ++skill) {
        s.dicSkill[skill] = 1 + skill % 10;
    }
    for (int32_t card = 0; card < 30; ++card) {
        s.dicCollect[card] = {card, 1 + card % 5, card * 2};
    }
    for (int32_t kind = 0; kind < 5; ++kind) {
        s.dicChest[kind] = kind + 1;
        s.LocalNotificationDictionary[kind] = 1000 + kind;
    }
    for (int32_t kind = 0; kind < 25; ++kind) {
        s.Achievement[kind] = kind * 100;
    }
    s.listchoosenExpendation = std::vector<ExpeditionSavegame>{{0, {1, 2}, 0, 600}, {3, {4, 5, 6}, 0, 86400}};
    // Gives the optional expedition a value, so the round trip covers its object form and not just
    // null.
    s.currentExpendation = ExpeditionSavegame{2, {7}, 638400000000000000, 3600};
    s.currentCorridorCard = 9;
    s.currentWarehouseCard = 19;
    // A negative number that also differs from the default of 20, so losing this member would
    // show.
    s.currentElevatorCard = -1;
    s.IsCompleteTutorial = s.IsOpenAchievement = s.IsRated = s.isHavex2Income = true;
    return s;
}

TEST(SavegameFormat, LateGameSaveSurvivesTheRoundTrip) {
    const SavegameData original = LateGameSave();
    const std::string text = original.ToJsonText();
    std::optional<SavegameData> read = SavegameData::FromJsonText(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->ToJsonText(), text);
    // Needed besides the text check: a member that the writer leaves out gives equal texts on both
    // sides, but comes back with its default and fails here.
    EXPECT_TRUE(*read == original);
}

TEST(SavegameFormat, ComputedValues) {
    SavegameData s;
    s.currentMine = 7;
    s.mineUnlocked = 13;
    // The position is split by fives: 7 / 5 = 1 is the continent and 7 % 5 = 2 the mine within it.
    // For the unlocked mine, 13 % 5 = 3.
    EXPECT_EQ(s.CurrentContinent(), 1);
    EXPECT_EQ(s.CurrentMineIndex(), 2);
    EXPECT_EQ(s.CurrentMineUnlockedIndex(), 3);

    // Kind 0 is not treated as the corridor when setting, so the 5 does not reach that card and it
    // stays 0. When reading, kind 0 does fall back to the corridor card.
    s.SetCurrentCard(5, static_cast<AreaKind>(0));
    EXPECT_EQ(s.currentCorridorCard, 0);
    EXPECT_EQ(s.GetCurrentCard(static_cast<AreaKind>(0)), s.currentCorridorCard);
    // All three are set before any is read, so a kind that writes into another kind's field is
    // caught.
    s.SetCurrentCard(4, AreaKind::MineShaft);
    s.SetCurrentCard(14, AreaKind::Warehouse);
    s.SetCurrentCard(24, AreaKind::Elevator);
    EXPECT_EQ(s.GetCurrentCard(AreaKind::MineShaft), 4);
    EXPECT_EQ(s.GetCurrentCard(AreaKind::Warehouse), 14);
    EXPECT_EQ(s.GetCurrentCard(AreaKind::Elevator), 24);

    MineSavegame mine;
    mine.ContinentIndex = 2;
    mine.MineIndex = 3;
    // The reverse of the split above: 2 * 5 + 3 = 13.
    EXPECT_EQ(mine.MineOrder(), 13);
}

// The result is whole seconds since the last visit times the rate, plus the bonus. The time away
// is held between zero and thirty days, and a mine with no visit recorded earns nothing, not even
// the bonus.
TEST(SavegameFormat, IdleCashCountsWholeSecondsUpToThirtyDays) {
    const int64_t now = engine::TicksFromUtc(2024, 3, 1, 12);
    struct Case {
        const char* name;
        int64_t lastVisit;
        bool doubled;
        double expected;
    };
    // With rate 2.5 and bonus 4, 10.7 s counts as 10 and gives 29. Forty days are cut to thirty,
    // which is 2'592'000 s and gives 6'480'004. A last visit in the future leaves just the bonus
    // of 4. Doubling applies to the rate and not to the bonus, so 100 s give 504 and not 508.
    const Case cases[] = {
        {"never visited", 0, false, 0},
        {"10.7 s ago", now - 107 * engine::kTicksPerSecond / 10, false, 10 * 2.5 + 4},
        {"40 days ago", now - 40 * engine::kTicksPerDay, false, 2'592'000 * 2.5 + 4},
        {"clock set back", now + engine::kTicksPerDay, false, 4},
        {"doubled income", now - 100 * engine::kTicksPerSecond, true, 100 * 2.5 * 2 + 4},
    };
    for (const Case& c : cases) {
        MineSavegame mine;
        // Despite its name, this is an amount per second and not a sum already earned.
        mine.IdleCash = 2.5;
        mine.IdleBonusCashGain = 4;
        mine.MineLastTimeVisit = c.lastVisit;
        EXPECT_DOUBLE_EQ(mine.CurrentIdleCashAt(now, c.doubled), c.expected) << c.name;
    }
    engine::FakeClock clock(now);
    // The version without arguments takes the time from the installed clock, so a fixed one is
    // needed for an exact result: 30 s at 1 per second.
    engine::Clock::Install(&clock);
    MineSavegame mine;
    mine.IdleCash = 1;
    mine.MineLastTimeVisit = now - 30 * engine::kTicksPerSecond;
    EXPECT_DOUBLE_EQ(mine.CurrentIdleCash(), 30);
    // The fake clock is a local variable, so its pointer must not stay installed after this test
    // returns.
    engine::Clock::Install(nullptr);
}

TEST(SavegameFormat, ManagerSeats) {
    MineSavegame mine;
    EXPECT_EQ(mine.ElevatorManagerSavegame(), nullptr);
    // The order 4 and the manager id 2 differ on purpose in this check, which shows that the seat
    // stores the order, the record's key in the dictionary, and not the id.
    mine.ElevatorManagerDictionary[4] = {2, "Elevator Manager #5", 4, 0};
    mine.SetElevatorManagerSavegame(&mine.ElevatorManagerDictionary[4]);
    EXPECT_EQ(mine.ElevatorCurrentManager, 4);
    ASSERT_NE(mine.ElevatorManagerSavegame(), nullptr);
    EXPECT_EQ(mine.ElevatorManagerSavegame()->ManagerId, 2);
    // Passing null empties the seat, which is stored as -1.
    mine.SetElevatorManagerSavegame(nullptr);
    EXPECT_EQ(mine.ElevatorCurrentManager, -1);

    // A seat naming a record that is gone reads as none.
    mine.GroundCurrentManager = 9;
    EXPECT_EQ(mine.GroundManagerSavegame(), nullptr);
    // The seat is given key 7 before such a record exists, and this is allowed.
    mine.SetCorridorManager(3, 7);
    EXPECT_EQ(mine.GetCorridorManagerSavegame(3), nullptr);
    mine.CorridorManagerDictionary[7] = {1, "Shaft Manager #8", 7, 0};
    // The seat was not set again after the record was added, so the key must be looked up on each
    // read and not resolved once when it is set.
    ASSERT_NE(mine.GetCorridorManagerSavegame(3), nullptr);
    mine.ClearCorridorManager(3);
    // The second call shows that clearing a seat that is already empty does nothing.
    mine.ClearCorridorManager(3);
    EXPECT_EQ(mine.GetCorridorManagerSavegame(3), nullptr);
}

// Lists and dictionaries longer than the game can have are cut while reading, before records are built.
TEST(SavegameFormat, OverlongListsAreCutToTheirBoundsWhileReading) {
    testing::LogCapture log;
    std::string shafts;
    // The values run from 1 to 100, so the last one kept reveals which part of the list survived.
    for (int i = 0; i < 100; ++i) {
        shafts += (i == 0 ? "" : ",") + std::to_string(i + 1);
    }
    std::string text = R"({"mines":[)";
    // Only the first mine carries the long shaft list; the other 49,999 are empty objects that
    // merely push the mine list over its bound.
    for (int i = 0; i < 50'000; ++i) {
        text += i == 0 ? R"({"CorridorLevel":[)" + shafts + "]}" : ",{}";
    }
    text += R"(],"dicInvent":{)";
    for (int i = 0; i < 5000; ++i) {
        text += (i == 0 ? "\"" : ",\"") + std::to_string(i) + "\":1";
    }
    text += "}}";
    SavegameReading read = SavegameData::Read(text);
    ASSERT_TRUE(read.data.has_value());
    EXPECT_TRUE(read.Clean()) << "a cut list is no damage";
    EXPECT_EQ(read.data->mines.size(), static_cast<size_t>(SavegameData::kMaxMines));
    EXPECT_EQ(read.data->mines[0].CorridorLevel.size(), MineSavegame::kMaxShafts);
    // Shows that the front of the list is kept in order: the last value left is 30, not 100.
    EXPECT_EQ(read.data->mines[0].CorridorLevel.back(), 30);
    EXPECT_EQ(read.data->dicInvent.size(), savejson::kMaxMapEntries);
    // A cut is not counted as damage, but it must still leave a trace in the log.
    EXPECT_TRUE(log.Contains("more than"));
}

// The autosave writes the text directly; it must be exactly the document tree's text, odd values included.
TEST(SavegameFormat, DirectTextIsTheTreeText) {
    SavegameData odd = LateGameSave();
    // Mixes characters that have to be escaped, such as the tab, quote, backslash and control
    // byte, with two- and three-byte UTF-8 characters that the library's default output leaves as
    // they are.
    odd.mines[0].CorridorManagerDictionary[0].Name =
        "tab\t \"quote\" back\\slash \x01 caf\xC3\xA9 \xE2\x82\xAC";
    // From here on come values that a hand-written number printer easily gets wrong: the sign of
    // negative zero, the smallest positive double, and two values on either side of the size where
    // the library changes to exponent form.
    odd.firstAreaCoin = -0.0;
    odd.secondAreaCoin = std::numeric_limits<double>::infinity();
    odd.thirdAreaCoin = 5e-324;
    odd.superDiamond = 1e16;
    odd.lastTimePlaying = 123456789012345.0;
    odd.dicBoostEnd[std::numeric_limits<double>::quiet_NaN()] = 1;
    // The one 64-bit value whose negation overflows, so a printer that flips the sign first would
    // fail on it.
    odd.lastChest = std::numeric_limits<int64_t>::min();
    for (const SavegameData& s : {SavegameData{}, LateGameSave(), odd}) {
        EXPECT_EQ(s.ToJsonText(), s.ToJson().dump());
    }
    // Bytes that are not UTF-8 do not stop the save; they become U+FFFD.
    SavegameData broken;
    // Kept out of the comparison above because dump() throws by default on bytes that are not
    // UTF-8, so there is no tree text to compare with.
    broken.mines.push_back(MineSavegame{});
    broken.mines[0].GroundManagerDictionary[0].Name = "a\xFF\xC3";
    const std::string text = broken.ToJsonText();
    // Each bad byte gets its own U+FFFD, whose UTF-8 form is EF BF BD: one for FF, and one for C3,
    // which starts a two-byte character that never ends. Including the closing quote in the search
    // proves that the string ends properly after them.
    EXPECT_NE(text.find("a\xEF\xBF\xBD\xEF\xBF\xBD\""), std::string::npos);
    EXPECT_TRUE(SavegameData::FromJsonText(text).has_value());
}

}  // namespace
}  // namespace deadrock
