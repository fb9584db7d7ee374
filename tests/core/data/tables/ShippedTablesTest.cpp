// Validates the design tables shipped in data/: the layout every loader relies on, complete keys, sane
// numbers, and that the committed files are exactly what the generator produces.
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/Csv.h"
#include "tools/balance/BalanceTables.h"

namespace {

std::string ReadFile(const std::string& path) {
    // Binary mode keeps line ends as they are on disk, which the byte-for-byte comparison with the
    // generator's output needs. A file that can't be opened yields an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string ShippedPath(const std::string& name) {
    return std::string(DEADROCK_SOURCE_DIR) + "/data/" + name + ".csv";
}

// A shipped table with typed access to its cells by column name.
class Table {
public:
    // A table that can't be parsed is reported as a test failure and stays empty, so the tests'
    // own size checks are what stop them from going further.
    explicit Table(const std::string& name) : name_(name) {
        std::string error;
        auto parsed = engine::ParseCsv(ReadFile(ShippedPath(name)), &error);
        if (!parsed) {
            ADD_FAILURE() << name << ": " << error;
            return;
        }
        csv_ = std::move(*parsed);
    }

    size_t Size() const { return csv_.rows.size(); }
    const std::vector<std::string>& Header() const { return csv_.header; }

    // The result is a reference, so a missing cell needs a string that outlives the call, hence
    // the static. A row shorter than the header is caught here as well. The number readers then
    // report a second failure, because an empty cell is no number.
    const std::string& Cell(size_t row, std::string_view column) const {
        static const std::string kEmpty;
        const int c = csv_.Column(column);
        if (c < 0 || row >= csv_.rows.size() || static_cast<size_t>(c) >= csv_.rows[row].size()) {
            ADD_FAILURE() << name_ << ": no cell " << column << " in row " << row;
            return kEmpty;
        }
        return csv_.rows[row][static_cast<size_t>(c)];
    }

    int64_t Int(size_t row, std::string_view column) const {
        return ParseInt(Cell(row, column), row, column);
    }

    double Real(size_t row, std::string_view column) const {
        const std::string& cell = Cell(row, column);
        double value = 0.0;
        const auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
        // The number has to fill the whole cell: "1.5x" stops early and fails, and so does a
        // leading space. from_chars accepts "inf" and "nan", so finiteness is checked separately.
        // A failure is recorded, but the caller still gets a value and carries on.
        EXPECT_TRUE(ec == std::errc() && end == cell.data() + cell.size() && std::isfinite(value))
            << name_ << " row " << row << " " << column << " = '" << cell << "'";
        return value;
    }

    bool Bool(size_t row, std::string_view column) const {
        const std::string& cell = Cell(row, column);
        // Only the two lower-case words count; "1" or "TRUE" is reported and then read as false.
        EXPECT_TRUE(cell == "true" || cell == "false") << name_ << " row " << row << " " << column;
        return cell == "true";
    }

    std::vector<int64_t> IntList(size_t row, std::string_view column) const {
        std::vector<int64_t> values;
        // Items go through the same strict parser as single cells, so one bad item fails the test
        // with its row and column.
        for (const std::string& item : engine::SplitListCell(Cell(row, column))) {
            values.push_back(ParseInt(item, row, column));
        }
        return values;
    }

    std::vector<double> RealList(size_t row, std::string_view column) const {
        std::vector<double> values;
        for (const std::string& item : engine::SplitListCell(Cell(row, column))) {
            double value = 0.0;
            const auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
            EXPECT_TRUE(ec == std::errc() && end == item.data() + item.size()) << name_ << " " << column;
            values.push_back(value);
        }
        return values;
    }

private:
    int64_t ParseInt(const std::string& cell, size_t row, std::string_view column) const {
        int64_t value = 0;
        const auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
        // A cell such as "3.0" fails because parsing stops at the point. A number too large for 64
        // bits fails through ec and leaves the value at 0.
        EXPECT_TRUE(ec == std::errc() && end == cell.data() + cell.size())
            << name_ << " row " << row << " " << column << " = '" << cell << "'";
        return value;
    }

    std::string name_;
    engine::CsvTable csv_;
};

struct Layout {
    const char* name;
    std::vector<std::string> header;
};

// The order of the entries matters, because the generator's tables are matched to them by index.
// The column names are also what the cell lookups below use, so spellings such as levemMax must
// stay as they are in the files.
const std::vector<Layout>& Layouts() {
    static const std::vector<Layout> kLayouts{
        {"Mine", {"prestige", "number", "cost", "factor", "reward"}},
        {"Corridor",
         {"tier", "level", "cost", "workers", "gainPerSec", "capacity", "walkingSpeed", "nextUpdate",
          "reward"}},
        {"Elevator", {"level", "cost", "speed", "capacity", "loadingSpeed", "nextUpdate", "reward"}},
        {"Warehouse",
         {"level", "cost", "workers", "capacity", "walkingSpeed", "loadingSpeed", "nextUpdate", "reward"}},
        {"Manager",
         {"id", "name", "rarity", "effect", "positionInArea", "multiValue", "activateTime", "cooldownTime"}},
        {"ManagerEffect", {"id", "name", "position"}},
        {"Item",
         {"id", "type", "cost", "activateTime", "incomeIncreaseFactor", "instantCash", "itemShop",
          "cashGainAmount", "instantCashGainAmount", "skillPoint", "skillID", "numberOfChest",
          "typeOfChest"}},
        {"ItemDailyReward", {"currentReward", "id"}},
        {"Skill",
         {"id", "parent", "effect", "skillId", "levelMax", "pointMax", "paramPosX", "paramPosY", "point"}},
        {"Collectible",
         {"id", "type", "rarity", "variant", "levemMax", "isActive", "secondaryEff", "secondaryEffTar"}},
        {"CollectibleProduct", {"id", "level", "factor", "required", "secondEff"}},
        {"CollectibleChest", {"id", "part", "otherPart", "cost"}},
        {"CollectibleLootTable", {"id", "rarity", "amount", "min", "max"}},
        {"Expedition",
         {"rarity", "minDuration", "maxDuration", "cashMin", "cashMax", "totalItems", "listItems"}},
    };
    return kLayouts;
}

TEST(ShippedTables, HeadersNameTheRowFieldsInOrder) {
    for (const Layout& layout : Layouts()) {
        Table table(layout.name);
        // Compares the names and their order, so swapping two columns fails even if the data moved
        // along with them.
        EXPECT_EQ(table.Header(), layout.header) << layout.name;
        EXPECT_GT(table.Size(), 0u) << layout.name;
    }
}

TEST(ShippedTables, CommittedFilesEqualTheGeneratorOutput) {
    const auto tables = deadrock::balance::BuildTables(deadrock::balance::BalanceParameters{});
    // Stops the test on a difference, since the loop uses one index for both lists.
    ASSERT_EQ(tables.size(), Layouts().size());
    for (size_t i = 0; i < tables.size(); ++i) {
        EXPECT_EQ(tables[i].name, Layouts()[i].name) << "load order";
        EXPECT_EQ(tables[i].header, Layouts()[i].header) << tables[i].name;
        // Comparing inside EXPECT_TRUE keeps the text of two whole files out of the failure
        // message; the hint below is printed instead.
        EXPECT_TRUE(deadrock::balance::FormatCsv(tables[i]) == ReadFile(ShippedPath(tables[i].name)))
            << "data/" << tables[i].name << ".csv is stale: run ./build.sh tables";
    }
}

// The shaft's extraction per second as the economy computes it from one row.
double ShaftRate(const Table& t, size_t row, int level) {
    const double capacity = t.Real(row, "capacity");
    // The distance grows with the level, from 2 at level 1 to 2 + 8 * 799 / 800 = 9.99 at level
    // 800. Starting from 8.0 keeps the division in floating point.
    const double walkDistance = 2.0 + 8.0 * (level - 1) / 800.0;
    // One cycle is the walk both ways plus the time to fill the load. With distance 2, speed 2,
    // capacity 100 and gainPerSec 20 it takes 2 + 5 = 7 seconds, so one worker brings about 14.3
    // per second.
    const double cycle =
        2.0 * walkDistance / t.Int(row, "walkingSpeed") + capacity / t.Real(row, "gainPerSec");
    return t.Int(row, "workers") * capacity / cycle;
}

// Checks shared by the three level tables: one row per level in order, positive finite numbers,
// non-decreasing costs and rates, gem rewards exactly on the milestones, a milestone at the last level,
// and a visible step in the rate at every milestone.
template <class RateAt>
void CheckLevelRun(const Table& t, size_t first, int maxLevel, const std::string& what, RateAt rateAt) {
    double previousCost = 0.0;
    double previousRate = 0.0;
    for (int level = 1; level <= maxLevel; ++level) {
        // Levels count from 1 and rows from 0: level 1 is at first itself.
        const size_t row = first + static_cast<size_t>(level - 1);
        // A failed ASSERT leaves only this function, so the calling test goes on with its next
        // table or tier.
        ASSERT_EQ(t.Int(row, "level"), level) << what;
        const double cost = t.Real(row, "cost");
        // The callers' rateAt functions may hold checks of their own, which therefore run once for
        // each level.
        const double rate = rateAt(row, level);
        EXPECT_GT(cost, 0.0) << what << " level " << level;
        EXPECT_GE(cost, previousCost) << what << " level " << level;
        EXPECT_TRUE(std::isfinite(rate) && rate > 0.0 && rate >= previousRate) << what << " level " << level;
        const bool milestone = t.Bool(row, "nextUpdate");
        // Both directions are tested: a milestone without a reward fails, and so does a reward on
        // an ordinary level.
        EXPECT_EQ(t.Real(row, "reward") > 0.0, milestone) << what << " level " << level;
        if (milestone) {
            // From a rate of 100 a milestone has to reach more than 130. At level 1 the previous
            // rate is still 0, so there a positive rate is enough.
            EXPECT_GT(rate, 1.3 * previousRate) << what << " milestone " << level << " shows no step";
        }
        previousCost = cost;
        previousRate = rate;
    }
    EXPECT_TRUE(t.Bool(first + static_cast<size_t>(maxLevel - 1), "nextUpdate")) << what << " maximum level";
}

TEST(ShippedTables, ShaftsHaveEveryLevelOfEveryTierAndRunOnAcrossBarriers) {
    Table t("Corridor");
    ASSERT_EQ(t.Size(), 30u * 800u);
    std::vector<double> opening;
    for (int tier = 1; tier <= 30; ++tier) {
        // Each tier takes a block of 800 rows, so tier 3 starts at row 1600. The size check above
        // keeps these blocks inside the table.
        const size_t first = static_cast<size_t>(tier - 1) * 800;
        for (size_t row = first; row < first + 800; ++row) {
            // Checked before the level run, so that a block with rows of another tier ends the
            // test instead of producing thousands of follow-up failures.
            ASSERT_EQ(t.Int(row, "tier"), tier);
            EXPECT_GE(t.Int(row, "workers"), 1);
            EXPECT_GT(t.Int(row, "walkingSpeed"), 0);
            EXPECT_GT(t.Real(row, "capacity"), 0.0);
            EXPECT_GT(t.Real(row, "gainPerSec"), 0.0);
        }
        CheckLevelRun(t, first, 800, "shaft " + std::to_string(tier),
                      [&](size_t row, int level) { return ShaftRate(t, row, level); });
        // The cost of level 1 is the price of opening the shaft. Tier n ends up at index n - 1.
        opening.push_back(t.Real(first, "cost"));
    }
    EXPECT_LE(opening[0], 10.0) << "the first shaft must be affordable with the starting cash";
    for (size_t i = 1; i < opening.size(); ++i) {
        // Strictly greater, unlike the level costs within a shaft, which may stay equal from one
        // level to the next.
        EXPECT_GT(opening[i], opening[i - 1]) << "shaft " << i + 1;
    }
    // The barrier after shaft 5k is priced like the shafts around it: no jump in the price curve.
    const std::vector<std::pair<int, double>> barriers{
        {5, 2.4e8}, {10, 1.53e16}, {15, 3.68e28}, {20, 1.76e37}, {25, 1.47e53}};
    for (const auto& [after, price] : barriers) {
        // With after = 5, index 4 is shaft 5 and index 5 is shaft 6. The barrier must cost more
        // than opening shaft 5 and at most as much as opening shaft 6. The last barrier, after 25,
        // still has shaft 26 to compare with.
        EXPECT_GT(price, opening[static_cast<size_t>(after - 1)]) << "barrier after " << after;
        EXPECT_LE(price, opening[static_cast<size_t>(after)]) << "barrier after " << after;
    }
}

TEST(ShippedTables, ElevatorAndWarehouseCoverEveryLevelAndKeepUp) {
    Table elevator("Elevator");
    ASSERT_EQ(elevator.Size(), 2400u);
    // The run starts at row 0 because this table has no tiers. The level goes unused, as the
    // travel distance is fixed at 6.
    CheckLevelRun(elevator, 0, 2400, "elevator", [&](size_t row, int) {
        const double load = elevator.Real(row, "capacity");
        const double speed = elevator.Real(row, "speed");
        const double loading = elevator.Real(row, "loadingSpeed");
        EXPECT_GT(speed, 0.0);
        EXPECT_GT(loading, 0.0);
        // A round trip is 6 units each way plus loading and unloading. A load of 100 at speed 2
        // and loadingSpeed 50 takes 6 + 4 = 10 seconds, a rate of 10 per second.
        return load / (2.0 * (6.0 / speed) + 2.0 * (load / loading));  // five open shafts
    });
    Table warehouse("Warehouse");
    ASSERT_EQ(warehouse.Size(), 2400u);
    CheckLevelRun(warehouse, 0, 2400, "warehouse", [&](size_t row, int) {
        const double load = warehouse.Real(row, "capacity");
        const double loading = warehouse.Real(row, "loadingSpeed");
        const int64_t walk = warehouse.Int(row, "walkingSpeed");
        EXPECT_GE(warehouse.Int(row, "workers"), 1);
        EXPECT_GT(walk, 0);
        EXPECT_GT(loading, 0.0);
        // The same kind of cycle with a walk of 10 each way, multiplied by the workers. Two
        // workers with load 100, walkingSpeed 5 and loadingSpeed 50 need 4 + 4 = 8 seconds, a rate
        // of 25. walk is an integer, and 10.0 keeps the division from truncating.
        return warehouse.Int(row, "workers") * load / (2.0 * (10.0 / walk) + 2.0 * load / loading);
    });
}

TEST(ShippedTables, MinesHaveEveryNumberWithPositiveFactorsAndTheFixedGoldMinePrice) {
    Table t("Mine");
    // The key is number first, then prestige, the reverse of the column order. The value is the
    // row, so the rows may stand in any order in the file.
    std::map<std::pair<int64_t, int64_t>, size_t> rows;
    for (size_t row = 0; row < t.Size(); ++row) {
        EXPECT_TRUE(rows.emplace(std::make_pair(t.Int(row, "number"), t.Int(row, "prestige")), row).second)
            << "duplicate mine row " << row;
        EXPECT_GT(t.Real(row, "factor"), 0.0);
        EXPECT_GE(t.Real(row, "cost"), 0.0);
    }
    for (int64_t number = 0; number < 5; ++number) {
        // Prestige 0 and 1 are the minimum for each of the mines 0 to 4. The ASSERT also protects
        // the later lookups with [], which would insert a missing key and point it at row 0.
        ASSERT_TRUE(rows.count({number, 0}) && rows.count({number, 1})) << "mine " << number;
        // Starts below zero so that a mine whose first cost is 0 passes.
        double previous = -1.0;
        // Climbs through the prestiges and ends at the first one that has no row, so the number of
        // prestiges may differ from mine to mine.
        for (int64_t p = 0; rows.count({number, p}); ++p) {
            const double cost = t.Real(rows[{number, p}], "cost");
            EXPECT_GE(cost, previous) << "mine " << number << " prestige " << p;
            previous = cost;
        }
        if (number > 0) {
            // Compares the prestige 0 prices of neighbouring mines, which must rise strictly. Mine
            // 0 has no predecessor and is left out.
            EXPECT_GT(t.Real(rows[{number, 0}], "cost"), t.Real(rows[{number - 1, 0}], "cost"));
        }
    }
    // An exact comparison works here because the literal and the cell are both rounded to the
    // nearest double; a neighbouring price would fail.
    EXPECT_EQ(t.Real(rows[{1, 0}], "cost"), 7.68e19);
    EXPECT_LT(t.Real(rows[{4, 0}], "cost"), 2.45e36)
        << "the last mine must cost less than the next continent";
}

TEST(ShippedTables, ManagersStandInIdOrderWithTheirKindsMultipliers) {
    Table t("Manager");
    ASSERT_EQ(t.Size(), 48u);
    const std::set<int64_t> noEffect{2, 6, 7, 14, 15};
    const std::set<int64_t> costKinds{3, 10, 16};
    // Maps a kind to its positionInArea. The kinds left out, 2, 6, 7, 14 and 15, are just those in
    // noEffect, so their position is not checked.
    const std::map<int64_t, int64_t> areaOf{{1, 2},  {3, 2},  {4, 2},  {5, 2},  {8, 1}, {9, 1},
                                            {10, 1}, {11, 3}, {12, 3}, {13, 3}, {16, 3}};
    for (size_t row = 0; row < t.Size(); ++row) {
        const int64_t kind = t.Int(row, "effect");
        const double multi = t.Real(row, "multiValue");
        EXPECT_EQ(t.Int(row, "id"), static_cast<int64_t>(row));
        // Three rows per kind, one for each rarity, make 16 kinds in 48 rows. Row 7 is kind 7 / 3
        // + 1 = 3 with rarity 7 % 3 + 1 = 2. Ids start at 0, kinds and rarities at 1.
        EXPECT_EQ(kind, static_cast<int64_t>(row / 3 + 1));
        EXPECT_EQ(t.Int(row, "rarity"), static_cast<int64_t>(row % 3 + 1));
        // Each kind falls under one rule: exactly 0 without an effect, between 0 and 1 for costs,
        // above 1 for the rest. A multiplier of exactly 1, which changes nothing, fails in all
        // three.
        if (noEffect.count(kind)) {
            EXPECT_EQ(multi, 0.0) << "row " << row;
        } else if (costKinds.count(kind)) {
            EXPECT_TRUE(multi > 0.0 && multi < 1.0) << "row " << row;
        } else {
            EXPECT_GT(multi, 1.0) << "row " << row;
        }
        if (areaOf.count(kind)) {
            EXPECT_EQ(t.Int(row, "positionInArea"), areaOf.at(kind)) << "row " << row;
        }
        EXPECT_GT(t.Real(row, "activateTime"), 0.0);
        EXPECT_GT(t.Real(row, "cooldownTime"), 0.0);
    }
    Table effects("ManagerEffect");
    ASSERT_EQ(effects.Size(), 16u);
    for (size_t row = 0; row < effects.Size(); ++row) {
        // These ids start at 1, so the 16 rows cover the same numbers 1 to 16 that the effect
        // column of Manager uses.
        EXPECT_EQ(effects.Int(row, "id"), static_cast<int64_t>(row + 1));
    }
}

TEST(ShippedTables, ItemsDailyRewardsAndExpeditionsReferToValidItems) {
    Table items("Item");
    // From item id to row. Item ids need not equal row numbers, so the checks below go through
    // this map.
    std::map<int64_t, size_t> byId;
    std::set<int64_t> types;
    std::set<std::pair<int64_t, int64_t>> boosts;
    const std::set<int64_t> boostFactors{2, 4, 10, 20, 50, 100, 1000};
    const std::set<int64_t> boostDurations{300,    3600,   14400,  28800,  43200,  86400,
                                           172800, 259200, 432000, 604800, 1209600};
    int64_t firstShopItem = -1;
    for (size_t row = 0; row < items.Size(); ++row) {
        const int64_t id = items.Int(row, "id");
        const int64_t type = items.Int(row, "type");
        EXPECT_TRUE(byId.emplace(id, row).second) << "duplicate item " << id;
        types.insert(type);
        if (type == 1) {
            const auto factor = static_cast<int64_t>(items.Real(row, "incomeIncreaseFactor"));
            const int64_t duration = items.Int(row, "activateTime");
            EXPECT_TRUE(boostFactors.count(factor) && boostDurations.count(duration)) << "item " << id;
            // The pair of factor and duration must be unique among the boosts, whatever their cost
            // or place in the shop.
            EXPECT_TRUE(boosts.emplace(factor, duration).second) << "two boosts of one kind: item " << id;
        }
        if (items.Bool(row, "itemShop")) {
            EXPECT_TRUE(type == 1 || type == 2) << "the gem shop sells boosts and instant cash: item " << id;
            EXPECT_GT(items.Real(row, "cost"), 0.0) << "item " << id;
            // Takes the first shop item in table order, not the one with the lowest id. A value of
            // -1 means none was found, so ids are expected not to be negative.
            if (firstShopItem < 0) {
                firstShopItem = id;
            }
        }
    }
    for (int64_t type : {0, 1, 2, 4, 5}) {
        EXPECT_TRUE(types.count(type)) << "no item of type " << type;
    }
    // The ASSERT has to come before byId[1]: on a missing id, [] would add it with row 0, and the
    // reference checks further down would then accept it.
    ASSERT_TRUE(byId.count(1));
    EXPECT_EQ(items.Int(byId[1], "type"), 0) << "expeditions show their gem slot with item 1";
    ASSERT_TRUE(boosts.count({2, 3600})) << "the first-mine tutorial grants a one-hour x2 boost";
    ASSERT_TRUE(byId.count(firstShopItem));
    EXPECT_EQ(items.Real(byId[firstShopItem], "incomeIncreaseFactor"), 2.0);
    EXPECT_EQ(items.Int(byId[firstShopItem], "activateTime"), 3600);

    Table daily("ItemDailyReward");
    for (size_t row = 0; row < daily.Size(); ++row) {
        // currentReward must count up from 0 without gaps, in step with the rows.
        EXPECT_EQ(daily.Int(row, "currentReward"), static_cast<int64_t>(row));
        EXPECT_TRUE(byId.count(daily.Int(row, "id"))) << "daily reward " << row;
    }

    Table expeditions("Expedition");
    ASSERT_EQ(expeditions.Size(), 4u);
    for (size_t row = 0; row < expeditions.Size(); ++row) {
        EXPECT_EQ(expeditions.Int(row, "rarity"), static_cast<int64_t>(row));
        EXPECT_LT(expeditions.Int(row, "minDuration"), expeditions.Int(row, "maxDuration"));
        EXPECT_LE(expeditions.Real(row, "cashMin"), expeditions.Real(row, "cashMax"));
        const auto list = expeditions.IntList(row, "listItems");
        const std::set<int64_t> distinct(list.begin(), list.end());
        EXPECT_EQ(distinct.size(), list.size()) << "expedition " << row;
        // Together with the check for duplicates, this means the list can supply totalItems
        // different items: a total of 3 needs at least three distinct ids.
        EXPECT_GE(static_cast<int64_t>(list.size()), expeditions.Int(row, "totalItems"));
        EXPECT_FALSE(distinct.count(1)) << "item 1 is the gem slot, not an item reward";
        for (int64_t id : list) {
            ASSERT_TRUE(byId.count(id)) << "expedition " << row << " item " << id;
            const int64_t type = items.Int(byId[id], "type");
            // Expeditions may list only types 1 and 2, the same two types the gem shop is allowed
            // to sell.
            EXPECT_TRUE(type == 1 || type == 2) << "expedition " << row << " item " << id;
        }
    }
}

TEST(ShippedTables, EachContinentHasAConsistentResearchTree) {
    Table t("Skill");
    std::map<int64_t, int64_t> continentOf;
    // A first pass collects the ids, because a parent may stand in a later row than its child. The
    // continent is read from the skillId column.
    for (size_t row = 0; row < t.Size(); ++row) {
        EXPECT_TRUE(continentOf.emplace(t.Int(row, "id"), t.Int(row, "skillId")).second) << "row " << row;
    }
    std::map<int64_t, int> roots;
    for (size_t row = 0; row < t.Size(); ++row) {
        const int64_t continent = t.Int(row, "skillId");
        const int64_t parent = t.Int(row, "parent");
        ASSERT_TRUE(continent >= 0 && continent <= 2);
        // A parent of -1 marks a root. Other parents must be an existing skill of the same
        // continent, so a tree can't reach into another one.
        if (parent == -1) {
            ++roots[continent];
        } else {
            ASSERT_TRUE(continentOf.count(parent)) << "skill " << t.Int(row, "id");
            EXPECT_EQ(continentOf[parent], continent) << "skill " << t.Int(row, "id");
        }
        const int64_t levels = t.Int(row, "levelMax");
        // paramPosX holds a list with one value per level, and point the price of each level, so
        // both must be exactly levelMax long.
        const auto values = t.RealList(row, "paramPosX");
        const auto points = t.IntList(row, "point");
        ASSERT_GT(levels, 0);
        EXPECT_EQ(static_cast<int64_t>(values.size()), levels);
        EXPECT_EQ(static_cast<int64_t>(points.size()), levels);
        int64_t sum = 0;
        for (int64_t p : points) {
            EXPECT_GT(p, 0);
            sum += p;
        }
        // pointMax is the price of all levels together: levels costing 1, 2 and 3 points need a
        // pointMax of 6.
        EXPECT_EQ(t.Int(row, "pointMax"), sum) << "skill " << t.Int(row, "id");
        const int64_t effect = t.Int(row, "effect");
        // What paramPosY may hold depends on the effect: 0 to 14 for effect 1, 1 to 16 for effect
        // 10, 1 to 3 for effects 11 and 12. Rows with another effect are not limited here.
        const int64_t target = t.Int(row, "paramPosY");
        if (effect == 1) {
            EXPECT_TRUE(target >= 0 && target < 15);
        } else if (effect == 10) {
            EXPECT_TRUE(target >= 1 && target <= 16);
        } else if (effect == 11 || effect == 12) {
            EXPECT_TRUE(target >= 1 && target <= 3);
        }
    }
    for (int64_t c = 0; c < 3; ++c) {
        // For a continent without a root, [] yields 0, so one that is missing from the table fails
        // as well.
        EXPECT_GE(roots[c], 1) << "continent " << c << " has no research tree";
    }
}

TEST(ShippedTables, WorkerCardsHaveEveryLevelAndChestsCoverEveryRoll) {
    Table cards("Collectible");
    ASSERT_EQ(cards.Size(), 30u);
    std::map<int64_t, int> cardsOfRarity;
    bool hasFirstChestGift = false;
    for (size_t row = 0; row < cards.Size(); ++row) {
        EXPECT_EQ(cards.Int(row, "id"), static_cast<int64_t>(row));
        // Ten cards per type in id order: rows 0 to 9 are type 1, 10 to 19 type 2 and 20 to 29
        // type 3.
        EXPECT_EQ(cards.Int(row, "type"), static_cast<int64_t>(row / 10 + 1));
        ++cardsOfRarity[cards.Int(row, "rarity")];
        hasFirstChestGift |=
            cards.Int(row, "type") == 3 && cards.Int(row, "rarity") == 1 && cards.Int(row, "variant") == 0;
    }
    EXPECT_TRUE(hasFirstChestGift) << "the first common chest gives a rare elevator card of variant 0";

    Table product("CollectibleProduct");
    std::map<std::pair<int64_t, int64_t>, size_t> levels;
    for (size_t row = 0; row < product.Size(); ++row) {
        // A second row for the same card and level would make the factor ambiguous, so it counts
        // as a failure.
        EXPECT_TRUE(
            levels.emplace(std::make_pair(product.Int(row, "id"), product.Int(row, "level")), row).second);
        EXPECT_GT(product.Real(row, "factor"), 0.0);
        EXPECT_GT(product.Real(row, "secondEff"), 0.0);
    }
    for (size_t card = 0; card < cards.Size(); ++card) {
        // The card index can serve as the id because the loop above checked that the two agree.
        // Levels run from 1 up to and including levemMax, and each needs a row.
        for (int64_t level = 1; level <= cards.Int(card, "levemMax"); ++level) {
            ASSERT_TRUE(levels.count({static_cast<int64_t>(card), level}))
                << "card " << card << " level " << level;
            EXPECT_GT(product.Int(levels[{static_cast<int64_t>(card), level}], "required"), 0);
        }
    }

    Table chests("CollectibleChest");
    Table loot("CollectibleLootTable");
    ASSERT_EQ(chests.Size(), 4u);
    for (size_t chest = 0; chest < chests.Size(); ++chest) {
        EXPECT_EQ(chests.Int(chest, "id"), static_cast<int64_t>(chest));
        EXPECT_GT(chests.Real(chest, "cost"), 0.0);
        // The slices of the chest's rows, in table order, tile the rolls 0 to 9,999.
        int64_t covered = 0;
        // Adds up the amounts the chest's rows list, in total and by rarity in sureOf. Both feed
        // the count checks at the end.
        int64_t sure = 0;
        std::map<int64_t, int64_t> sureOf;
        std::set<int64_t> rarities;
        for (size_t row = 0; row < loot.Size(); ++row) {
            if (loot.Int(row, "id") != static_cast<int64_t>(chest)) {
                continue;
            }
            // max is exclusive: a slice from 0 to 7000 is followed by one starting at 7000. A gap
            // or an overlap shows up as a min that differs from the previous max.
            EXPECT_EQ(loot.Int(row, "min"), covered) << "chest " << chest << " row " << row;
            // A slice with min equal to max is allowed. It takes no rolls but still adds its
            // amount to the sure parts.
            EXPECT_GE(loot.Int(row, "max"), loot.Int(row, "min"));
            covered = loot.Int(row, "max");
            sure += loot.Int(row, "amount");
            sureOf[loot.Int(row, "rarity")] += loot.Int(row, "amount");
            // At most one row per rarity in a chest.
            EXPECT_TRUE(rarities.insert(loot.Int(row, "rarity")).second) << "chest " << chest;
        }
        EXPECT_EQ(covered, 10000) << "chest " << chest;
        // Worst case of the opening rule: every part rare, one epic (two for the legendary chest) and one
        // legendary collectible, so the common count stays >= 0; at best only the sure parts are not common,
        // and the common collectibles that leaves must exist.
        const int64_t parts = std::max(chests.Int(chest, "part"), sure);
        // One rare collectible per ten parts, rounded up and capped at 9: 23 parts give 3, and 200
        // parts give 9 instead of 20. A rarity the chest has no row for counts as 0.
        const int64_t rare = rarities.count(1) ? std::min<int64_t>((parts + 9) / 10, 9) : 0;
        const int64_t epic = rarities.count(2) ? (chest == 3 ? 2 : 1) : 0;
        const int64_t legendary = rarities.count(3) ? 1 : 0;
        const int64_t other = chests.Int(chest, "otherPart");
        EXPECT_GE(other, rare + epic + legendary) << "chest " << chest;
        // The same rounding applied to the sure parts alone. With 12 sure rare parts, 5 epic and
        // no legendary ones this is 2 + 1 + 0 = 3, so an otherPart of 8 leaves up to 5 common
        // collectibles and needs at least 5 common cards.
        const int64_t fewestOthers =
            std::min<int64_t>((sureOf[1] + 9) / 10, 9) + (sureOf[2] > 0 ? 1 : 0) + (sureOf[3] > 0 ? 1 : 0);
        EXPECT_LE(other - fewestOthers, cardsOfRarity[0]) << "chest " << chest;
        // The table must also hold as many rare and epic cards as the worst case asks for.
        EXPECT_LE(rare, cardsOfRarity[1]);
        EXPECT_LE(epic, cardsOfRarity[2]);
    }
}

}  // namespace
