/*
 * Checks how design tables are read from CSV text, written back, and how some of their rows
 * behave. Fixture text goes through LoadDesignTables, and inline text through ParseTableText, into
 * typed rows that are compared with hand-written values; WriteTableCsv turns rows back into text
 * for the round trip. The failure tests look at the error message and at what the destination
 * table holds afterwards. The TableRows tests call row methods directly, with no parsing. The
 * tests share no state, but those that use FixtureLoader need the fixture folder that
 * DEADROCK_TEST_DATA_DIR names at compile time.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "core/data/tables/DesignTableLoader.h"
#include "core/data/tables/DesignTables.h"
#include "core/data/tables/TableParser.h"
#include "engine/io/Csv.h"

namespace deadrock {
namespace {

// A file that cannot be opened gives an empty string, not a failure, so the loader then sees a
// resource that exists but holds no text.
std::string ReadFixture(std::string_view table) {
    const std::filesystem::path path =
        std::filesystem::path(DEADROCK_TEST_DATA_DIR) / ("tables_" + std::string(table) + ".csv");
    // Binary mode keeps the line endings as they stand in the file, so the parser gets the same
    // bytes on every platform.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Loads the fixture "tables_<Name>.csv" for every resource; `missing` names a resource to leave out.
ResourceTextLoader FixtureLoader(std::string_view missing = {}) {
    // The lambda keeps `missing` as a view, so the text behind it must outlive the loader; the
    // string literals passed in these tests do.
    return [missing](std::string_view path) -> std::optional<std::string> {
        for (const DesignTableResource& resource : kDesignTableResources) {
            // The request comes by resource path, such as "Data/Elevator", while the fixture file
            // is named after the table, so the list entry translates one into the other.
            if (resource.resourcePath == path && path != missing) {
                return ReadFixture(resource.table);
            }
        }
        // Both the left-out path and a path that is in no list entry end here; nullopt tells the
        // loader that there is no such resource.
        return std::nullopt;
    };
}

// Every table's fixture holds two rows; the second uses a different value in every column, so a column
// bound to the wrong field shows.
TEST(TableParse, EveryFixtureLoadsIntoItsFields) {
    DesignTables tables;
    std::string error;
    // Stops the test on failure, because comparing the rows of tables that did not load would only
    // bury the error text.
    ASSERT_TRUE(LoadDesignTables(tables, FixtureLoader(), &error)) << error;
    EXPECT_EQ(error, "");

    using Mine = MineFactorsEntity::Param;
    // 1e19 is larger than a signed 64-bit integer can hold, so this row also shows that the cost
    // is read as a real number.
    EXPECT_EQ(tables.mineFactorsEntity.Params,
              (std::vector<Mine>{{.prestige = 0, .number = 2, .cost = 1500.5, .factor = 1, .reward = 0},
                                 {.prestige = 3, .number = 4, .cost = 1e19, .factor = 2.5, .reward = 120}}));

    using Corridor = CorridorEntity::Param;
    // These rows are positional, so the numbers follow the declaration order of the Param fields.
    // Reordering those fields changes what the numbers mean here without a compile error where the
    // types agree.
    EXPECT_EQ(tables.corridorEntity.Params,
              (std::vector<Corridor>{{1, 1, 10, 1, 0.5, 20, 3, false, 0},
                                     {30, 800, 1.25e250, 6, 7.5, 8.25, 9, true, 11}}));

    using Elevator = ElevatorEntity::Param;
    EXPECT_EQ(tables.elevatorEntity.Params, (std::vector<Elevator>{{1, 100, 1.5, 40, 12, false, 0},
                                                                   {2400, 3e300, 4.5, 6e20, 7.25, true, 8}}));

    using Warehouse = WarehouseEntity::Param;
    EXPECT_EQ(
        tables.warehouseEntity.Params,
        (std::vector<Warehouse>{{1, 50, 1, 30, 2, 10, false, 0}, {2400, 4e301, 5, 6.5, 7, 8.5, true, 9}}));

    using Manager = ManagerEntity::Param;
    // The second name holds the separator, so it arrives whole only if the quoting in the fixture
    // is honoured.
    EXPECT_EQ(tables.managerEntity.Params,
              (std::vector<Manager>{{0, "Grumble", 1, 8, 1, 2, 30, 300},
                                    {1, "Rot, the Elder", 2, 16, 3, 0.5, 60.5, 900}}));

    using Effect = ManagerEffectEntity::Param;
    EXPECT_EQ(tables.managerEffectEntity.Params,
              (std::vector<Effect>{{1, "Walking Speed", 2}, {16, "Upgrade Cost", 3}}));

    using Item = ItemsEntity::Param;
    // 9000000000 does not fit in 32 bits, so this field needs a wider type than int32_t.
    EXPECT_EQ(tables.itemsEntity.Params,
              (std::vector<Item>{{1, 1, 40, 3600, 2, 0, true, 0, 0, 0, 0, 0, 0},
                                 {21, 5, 99.5, 4, 5.5, 6, false, 7.5, 8.5, 9000000000, 2, 11, 3}}));

    using Daily = DailyRewardEntity::Param;
    EXPECT_EQ(tables.dailyRewardEntity.Params, (std::vector<Daily>{{0, 12}, {1, 13}}));

    using Skill = SkillEntity::Param;
    // The first row has lists of three items, the second has empty ones: a list without items must
    // come out as an empty vector, not as a vector holding a zero.
    EXPECT_EQ(tables.skillEntity.Params, (std::vector<Skill>{{1, 0, 2, 0, 3, 6, {5, 10, 15.5}, 4, {1, 2, 3}},
                                                             {22, 1, 10, 2, 3, 6, {}, 7, {}}}));

    using Card = CollectiblesData::Parameter;
    EXPECT_EQ(tables.collectiblesData.Parameters,
              (std::vector<Card>{{0, 1, 0, 2, 10, true, 3, 0}, {29, 4, 3, 5, 6, false, 2, 1}}));

    using CardLevel = CollectibleProductionFactorsEntity::Param;
    EXPECT_EQ(tables.collectibleProductionFactorsEntity.Params,
              (std::vector<CardLevel>{{0, 1, 1.1, 5, 1.05}, {29, 6, 7.5, 8, 9.25}}));

    using Chest = CollectiblePartsChestsEntity::Param;
    EXPECT_EQ(tables.collectiblePartsChestsEntity.Params,
              (std::vector<Chest>{{0, 5, 1, 100}, {4, 6, 7, 8.5}}));

    using Loot = CollectiblePartsLootTablesEntity::Param;
    EXPECT_EQ(tables.collectiblePartsLootTablesEntity.Params,
              (std::vector<Loot>{{0, 0, 5, 0, 70}, {3, 2, 4, 70, 100}}));

    using Expedition = ExpeditionEntity::Param;
    EXPECT_EQ(tables.expeditionEntity.Params,
              (std::vector<Expedition>{{0, 3600, 7200, 100, 200.5, 2, {1, 2, 3}},
                                       {3, 86400, 9000000000, 3e15, 4e15, 1, {44}}}));
}

// What the writer produces reads back to the same rows, for every table.
TEST(TableParse, WrittenTablesReadBackEqual) {
    DesignTables tables;
    ASSERT_TRUE(LoadDesignTables(tables, FixtureLoader()));
    // The generic lambda is instantiated once per table type, so a table that VisitDesignTables
    // reaches is covered here without being named.
    VisitDesignTables(tables, [](const DesignTableResource& resource, const auto& table) {
        using Table = std::remove_cvref_t<decltype(table)>;
        Table again;
        std::string error;
        const std::string text = WriteTableCsv(table);
        // A failed ASSERT returns from the lambda, not from the test, so the visit can go on with
        // the next table.
        ASSERT_TRUE(ParseTableText(text, again, &error)) << resource.table << ": " << error << "\n" << text;
        // Comparing the written text works for any table type, whatever its row list is called:
        // `Params` in most, `Parameters` in CollectiblesData.
        EXPECT_EQ(WriteTableCsv(again), text) << resource.table;
        EXPECT_EQ(TableName<Table>(), resource.table);
        // Reading from a parsed document gives the same rows as reading the text directly.
        const std::optional<engine::CsvTable> csv = engine::ParseCsv(text);
        // Must hold before the document is dereferenced below.
        ASSERT_TRUE(csv.has_value());
        Table viaDocument;
        ASSERT_TRUE(ParseTable(*csv, viaDocument, &error)) << resource.table << ": " << error;
        EXPECT_EQ(WriteTableCsv(viaDocument), text) << resource.table;
    });
    // Equal texts would not reveal a value that the writer itself drops or rounds on both passes,
    // so one table is also compared row by row with what was loaded.
    CorridorEntity corridor;
    ASSERT_TRUE(ParseTableText(WriteTableCsv(tables.corridorEntity), corridor));
    EXPECT_EQ(corridor.Params, tables.corridorEntity.Params);
}

TEST(TableParse, MissingResourceIsReportedAndTheOthersStillLoad) {
    DesignTables tables;
    std::string error;
    EXPECT_FALSE(LoadDesignTables(tables, FixtureLoader("Data/Elevator"), &error));
    // The message has to name both the table and the resource path it was looked for under.
    EXPECT_NE(error.find("ElevatorEntity"), std::string::npos) << error;
    EXPECT_NE(error.find("Data/Elevator"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << "only one table failed: " << error;
    // A false result does not mean that nothing was loaded: the missing table stays empty while
    // the other tables receive their two rows.
    EXPECT_TRUE(tables.elevatorEntity.Params.empty());
    EXPECT_EQ(tables.corridorEntity.Params.size(), 2u);
    EXPECT_EQ(tables.expeditionEntity.Params.size(), 2u);
}

TEST(TableParse, AcceptedCellForms) {
    // Columns in another order, an unknown extra column, blank lines, spaces around numbers, booleans in
    // any case, exponent reals, a quoted name holding the separator.
    const std::string text =
        "note,name,id,cooldownTime,activateTime,multiValue,positionInArea,effect,rarity\n"
        "\n"
        "anything,\"Bones, Jr.\", 7 ,1e3,2.5,-0.25,2,12,3\r\n"
        "\n";
    ManagerEntity table;
    std::string error;
    ASSERT_TRUE(ParseTableText(text, table, &error)) << error;
    // Neither the blank line after the header nor the one at the end makes a row. The row also
    // ends in \r\n, and the \r must not stick to its last cell, the whole number 3.
    ASSERT_EQ(table.Params.size(), 1u);
    // The values stand in field order, not in the order of the text. The cell 1e3 under
    // cooldownTime becomes the last field, 1000, the final cell 3 becomes rarity, the third field,
    // and the "note" cell goes nowhere.
    EXPECT_EQ(table.Params[0], (ManagerEntity::Param{7, "Bones, Jr.", 3, 12, 2, -0.25, 2.5, 1000}));

    // A row shorter than the header reads as if padded with empty cells: an empty trailing list is fine.
    SkillEntity skills;
    // The row has eight cells for nine columns. "1.5;2" is one cell, a list split at the
    // semicolon, so 7 falls under paramPosY and `point` is left to the padding.
    ASSERT_TRUE(
        ParseTableText("id,parent,effect,skillId,levelMax,pointMax,paramPosX,paramPosY,point\n"
                       "4,1,2,0,3,6,1.5;2,7\n",
                       skills, &error))
        << error;
    ASSERT_EQ(skills.Params.size(), 1u);
    EXPECT_EQ(skills.Params[0].paramPosX, (std::vector<double>{1.5, 2}));
    EXPECT_EQ(skills.Params[0].paramPosY, 7);
    EXPECT_TRUE(skills.Params[0].point.empty());

    // The words are accepted in any case, and the digits 1 and 0 as well. BadBooleanAndRealCells
    // holds the counterpart: "yes", "2" and an empty cell are refused.
    struct BoolCase {
        const char* cell;
        bool value;
    };
    for (const BoolCase& c :
         {BoolCase{"true", true}, BoolCase{"TRUE", true}, BoolCase{"True", true}, BoolCase{"1", true},
          BoolCase{"false", false}, BoolCase{"FaLsE", false}, BoolCase{"0", false}}) {
        CollectiblesData cards;
        // The header has to use the names the table binds, levemMax included; a name that is not
        // found counts as a missing column and fails the parse.
        const std::string csv =
            std::string("id,type,rarity,variant,levemMax,isActive,secondaryEff,secondaryEffTar\n") +
            "1,2,3,4,5," + c.cell + ",6,7\n";
        ASSERT_TRUE(ParseTableText(csv, cards, &error)) << c.cell << ": " << error;
        // at() throws if no row was read, which fails the test instead of reading past the end.
        EXPECT_EQ(cards.Parameters.at(0).isActive, c.value) << c.cell;
    }
}

// One malformed table and what its error must say. The header at the start of `csv` decides which
// table type the test parses it into, and `what` serves only to label failures.
struct BadTableCase {
    const char* what;
    std::string csv;
    // Fragments the error must name.
    std::vector<std::string> mentions;
};

// Needs no set-up of its own; it exists to carry the parameter into TEST_P.
class TableParseErrors : public testing::TestWithParam<BadTableCase> {};

// The cases join these headers to their rows, so the cells of a row must follow this column order.
constexpr const char* kLootHeader = "id,rarity,amount,min,max\n";
constexpr const char* kSkillHeader = "id,parent,effect,skillId,levelMax,pointMax,paramPosX,paramPosY,point\n";

TEST_P(TableParseErrors, FailNamingTheCellAndKeepTheTable) {
    const BadTableCase& c = GetParam();
    // The loot table for most cases; the skill table for the list cases (both share no column types).
    const bool skill = c.csv.rfind("id,parent", 0) == 0;
    std::string error;
    bool ok = false;
    // rfind with position 0 can match only at the very start, so `skill` says whether the header
    // begins with the skill table's first two columns.
    if (skill) {
        SkillEntity table;
        // A row is put in beforehand, so that a failing parse that clears the table or appends to
        // it changes the size.
        table.Params.push_back({});
        ok = ParseTableText(c.csv, table, &error);
        EXPECT_EQ(table.Params.size(), 1u) << "a failed parse leaves the table as it was";
    } else {
        CollectiblePartsLootTablesEntity table;
        // No case has 99 in its text, so this row can be told apart from one that a failing parse
        // might have left in its place.
        table.Params.push_back({.id = 99});
        ok = ParseTableText(c.csv, table, &error);
        // Has to stop here on failure, since the next line reads the first row.
        ASSERT_EQ(table.Params.size(), 1u) << "a failed parse leaves the table as it was";
        EXPECT_EQ(table.Params[0].id, 99);
    }
    EXPECT_FALSE(ok) << c.what;
    // Only fragments are compared, so the wording of a message may change as long as it still
    // names the table, row, column or cell listed for the case.
    for (const std::string& fragment : c.mentions) {
        EXPECT_NE(error.find(fragment), std::string::npos)
            << c.what << ": \"" << error << "\" lacks \"" << fragment << "\"";
    }
}

// Rows are counted from 1 without the header, so "x3" in the second data line is reported as row
// 2; list items count from 1 too, which makes "ten" in "5;ten;15" item 2. 2147483648 is one more
// than the largest 32-bit signed value. In the case with a bad cell before an unterminated quote,
// "malformed" is expected although the bad cell comes first: broken CSV structure takes precedence
// over the contents of a cell.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableParseErrors,
    testing::Values(
        BadTableCase{"missing column",
                     "id,rarity,amount,max\n1,2,3,4\n",
                     {"CollectiblePartsLootTablesEntity", "\"min\""}},
        BadTableCase{"repeated column", "id,rarity,amount,min,max,min\n1,2,3,4,5,6\n", {"\"min\"", "twice"}},
        BadTableCase{"word in a whole-number cell",
                     std::string(kLootHeader) + "1,2,3,4,5\n1,2,x3,4,5\n",
                     {"CollectiblePartsLootTablesEntity", "row 2", "\"amount\"", "x3"}},
        BadTableCase{"fraction in a whole-number cell",
                     std::string(kLootHeader) + "1,2,3.5,4,5\n",
                     {"row 1", "\"amount\"", "3.5"}},
        BadTableCase{"trailing garbage", std::string(kLootHeader) + "1,2,3,4,5x\n", {"\"max\"", "5x"}},
        BadTableCase{
            "empty whole-number cell", std::string(kLootHeader) + "1,,3,4,5\n", {"row 1", "\"rarity\""}},
        BadTableCase{
            "beyond 32 bits", std::string(kLootHeader) + "1,2,3,4,2147483648\n", {"\"max\"", "out of range"}},
        BadTableCase{
            "too many cells", std::string(kLootHeader) + "1,2,3,4,5\n1,2,3,4,5,6\n", {"row 2", "6 cells"}},
        BadTableCase{"unterminated quote",
                     std::string(kLootHeader) + "1,2,\"3,4,5\n",
                     {"CollectiblePartsLootTablesEntity", "malformed"}},
        BadTableCase{"bad cell before an unterminated quote",
                     std::string(kLootHeader) + "1,x,3,4,5\n1,2,\"3,4,5\n",
                     {"CollectiblePartsLootTablesEntity", "malformed"}},
        BadTableCase{"bad list item",
                     std::string(kSkillHeader) + "1,0,2,0,3,6,5;ten;15,4,1\n",
                     {"SkillEntity", "row 1", "\"paramPosX\"", "item 2", "ten"}},
        BadTableCase{"non-finite real",
                     std::string(kSkillHeader) + "1,0,2,0,3,6,5;inf,4,1\n",
                     {"\"paramPosX\"", "finite"}},
        BadTableCase{"real out of range",
                     std::string(kSkillHeader) + "1,0,2,0,3,6,1e400,4,1\n",
                     {"\"paramPosX\"", "out of range"}},
        BadTableCase{"fraction in a whole-number list",
                     std::string(kSkillHeader) + "1,0,2,0,3,6,5,4,1;2.5\n",
                     {"\"point\"", "2.5"}}));

TEST(TableParse, BadBooleanAndRealCells) {
    struct Case {
        const char* row;
        const char* column;
    };
    const char* header = "level,cost,speed,capacity,loadingSpeed,nextUpdate,reward\n";
    // Each row has exactly one bad cell, in the column named beside it. "1.2.3" and "1e" begin
    // like valid numbers, so a parser that stopped at the first character it could not use would
    // let them through.
    for (const Case& c : {Case{"1,10,2,3,4,yes,5", "nextUpdate"}, Case{"1,10,2,3,4,2,5", "nextUpdate"},
                          Case{"1,10,2,3,4,,5", "nextUpdate"}, Case{"1,1.2.3,2,3,4,true,5", "cost"},
                          Case{"1,nan,2,3,4,true,5", "cost"}, Case{"1,10,2,3,4,true,1e", "reward"}}) {
        ElevatorEntity table;
        std::string error;
        EXPECT_FALSE(ParseTableText(std::string(header) + c.row + "\n", table, &error)) << c.row;
        // The name is looked for with its quotes, so the same word elsewhere in the message does
        // not count.
        EXPECT_NE(error.find(std::string("\"") + c.column + "\""), std::string::npos)
            << c.row << ": " << error;
        EXPECT_TRUE(table.Params.empty());
    }
}

TEST(TableParse, ColumnNamesFollowTheFieldOrder) {
    // The names come from the table type alone, with no CSV involved. A list field such as
    // listItems takes a single column.
    EXPECT_EQ(TableColumnNames<ExpeditionEntity>(),
              (std::vector<std::string_view>{"rarity", "minDuration", "maxDuration", "cashMin", "cashMax",
                                             "totalItems", "listItems"}));
    // The written text ends with a newline after the last row, and whole values appear without a
    // decimal point.
    EXPECT_EQ(WriteTableCsv(DailyRewardEntity{{{3, 44}}}), "currentReward,id\n3,44\n");
    // Names that hold the separator or a quote are quoted on writing.
    EXPECT_EQ(WriteTableCsv(ManagerEffectEntity{{{1, "Say \"hi\", then", 2}}}),
              "id,name,position\n1,\"Say \"\"hi\"\", then\",2\n");
}

// `text` is compared exactly, including the space that ends the income descriptions.
struct DescriptionCase {
    ItemsEntity::Param item;
    std::string text;
};

TEST(TableRows, ItemDescription) {
    using Item = ItemsEntity::Param;
    // The type decides which fields enter the text; those not named here keep their defaults.
    // Times split into units: 90000 s is 86400 + 3600, hence "1d 1h". Cash is shortened, 1500 to
    // "1.5K", but an income factor of 1000 stays "x1000". A type outside the known kinds, such as
    // 9, gives an empty text even when an amount is set.
    const std::vector<DescriptionCase> cases = {
        {Item{.type = 0, .cashGainAmount = 50}, "50 Gem"},
        {Item{.type = 0, .cashGainAmount = 1500}, "1.5K Gem"},
        {Item{.type = 1, .activateTime = 3600, .incomeIncreaseFactor = 2}, "x2 Income for 1h "},
        {Item{.type = 1, .activateTime = 90000, .incomeIncreaseFactor = 2.5}, "x2.5 Income for 1d 1h "},
        {Item{.type = 1, .activateTime = 300, .incomeIncreaseFactor = 1000}, "x1000 Income for 5m "},
        {Item{.type = 4, .skillPoint = 3, .skillID = 1}, "3 Sand Skill Point"},
        {Item{.type = 4, .skillPoint = 10, .skillID = 2}, "10 Sakura Skill Point"},
        {Item{.type = 5, .numberOfChest = 2, .typeOfChest = 3}, "2 Legendary Chest"},
        {Item{.type = 5, .numberOfChest = 1, .typeOfChest = 0}, "1 Common Chest"},
        // A continent or chest kind without a name leaves the name out rather than reading past the list.
        {Item{.type = 4, .skillPoint = 3, .skillID = 7}, "3 Skill Point"},
        {Item{.type = 5, .numberOfChest = 2, .typeOfChest = 4}, "2 Chest"},
        {Item{.type = 5, .numberOfChest = 2, .typeOfChest = -1}, "2 Chest"},
        // Instant and fixed cash have no description of their own.
        {Item{.type = 2, .instantCash = 3600}, ""},
        {Item{.type = 3, .instantCashGainAmount = 1e6}, ""},
        {Item{.type = 9, .cashGainAmount = 5}, ""},
    };
    for (const DescriptionCase& c : cases) {
        EXPECT_EQ(c.item.ItemDescription(), c.text) << "type " << c.item.type;
    }
}

// Leaving out the maximum lets neighbouring rows share a bound: with the fixture's ranges 0 to 70
// and 70 to 100, a roll of 70 belongs to the second row only.
TEST(TableRows, ContainsRollIncludesMinAndExcludesMax) {
    const CollectiblePartsLootTablesEntity::Param row{.min = 10, .max = 20};
    struct Case {
        int32_t roll;
        bool inside;
    };
    // Both bounds are tried with a neighbour; -10 shows that the sign of the roll counts, not just
    // its size.
    for (const Case& c :
         {Case{9, false}, Case{10, true}, Case{19, true}, Case{20, false}, Case{-10, false}}) {
        EXPECT_EQ(row.ContainsRoll(c.roll), c.inside) << c.roll;
    }
    // With min equal to max the range holds nothing, not even the bound itself.
    const CollectiblePartsLootTablesEntity::Param empty{.min = 5, .max = 5};
    EXPECT_FALSE(empty.ContainsRoll(5));
}

}  // namespace
}  // namespace deadrock
