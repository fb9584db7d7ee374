/*
 * Turns the numbers of BalanceParameters into the game's data tables and saves them as CSV files.
 * Table functions compute their rows level by level or id by id, and RowBuilder turns the values
 * into text cells in column order. BuildTables collects the results, FormatCsv joins the cells
 * into text and WriteTables saves one file per table. The functions share no mutable state, but
 * they do share numbering: effect kinds, areas, chest kinds and card slots must mean the same in
 * each table that uses them.
 */
#include "BalanceTables.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace deadrock::balance {

namespace {

// Collects the cells of one row in column order.
class RowBuilder {
public:
    // Cells are matched to columns by position alone and nothing compares them with the header, so
    // the calls in a chain must follow the header's order. Adding a column means changing both
    // places.
    RowBuilder& Int(int64_t value) {
        cells_.push_back(std::to_string(value));
        return *this;
    }
    RowBuilder& Real(double value) {
        cells_.push_back(FormatDouble(value));
        return *this;
    }
    RowBuilder& Bool(bool value) {
        cells_.emplace_back(value ? "true" : "false");
        return *this;
    }
    RowBuilder& Text(std::string_view value) {
        cells_.emplace_back(value);
        return *this;
    }
    // Joins with semicolons so that the list stays one CSV cell and needs no quotes: {2, 5, 13}
    // becomes 2;5;13. An empty list gives an empty cell.
    RowBuilder& IntList(const std::vector<int32_t>& values) {
        std::string cell;
        for (size_t i = 0; i < values.size(); ++i) {
            cell += (i ? ";" : "") + std::to_string(values[i]);
        }
        cells_.push_back(std::move(cell));
        return *this;
    }
    RowBuilder& RealList(const std::vector<double>& values) {
        std::string cell;
        for (size_t i = 0; i < values.size(); ++i) {
            cell += (i ? ";" : "") + FormatDouble(values[i]);
        }
        cells_.push_back(std::move(cell));
        return *this;
    }
    // Moves the cells out, so it must be the last call on a builder.
    std::vector<std::string> Take() { return std::move(cells_); }

private:
    std::vector<std::string> cells_;
};

// Counts the thresholds at or below the level, whatever their order. With the miner levels 10, 25,
// 50, 100 and 200, level 60 gives 3.
template <size_t N>
int CountReached(const std::array<int, N>& thresholds, int level) {
    return static_cast<int>(std::count_if(thresholds.begin(), thresholds.end(),
                                          [level](int threshold) { return level >= threshold; }));
}

// With the default values these are levels 10, 25, 50, 75 and so on up to 800. A level that meets
// several conditions, such as 800, still counts as one milestone.
bool IsShaftMilestone(const BalanceParameters& p, int level) {
    return level == p.shaftFirstMilestone || level % p.shaftMilestoneInterval == 0 ||
           level == p.shaftMaxLevel;
}

// With the default values these are levels 10, 25, 50, 100, 150 and so on up to 2400. Level 25
// needs its own test because it is not a multiple of 50.
bool IsAreaMilestone(const BalanceParameters& p, int level) {
    return level == p.areaFirstMilestone || level == p.areaSecondMilestone ||
           level % p.areaMilestoneInterval == 0 || level == p.areaMaxLevel;
}

// Log-linear interpolation through (shaft, value) anchors; past the last anchor the last slope goes on.
// Anchor shafts take their exact value.
std::vector<double> LogInterpolate(const std::vector<std::pair<int, double>>& anchors, int count) {
    std::vector<double> values;
    for (int t = 1; t <= count; ++t) {
        // Finds the segment that holds t and stops at the last one. With anchors at 1, 6, 11, 16,
        // 21 and 26, shaft 8 uses 6 to 11 with x = 0.4, and shaft 30 uses 21 to 26 with x = 1.8,
        // which extends that slope. At least two anchors are needed, in rising shaft order.
        size_t seg = 0;
        while (seg + 2 < anchors.size() && t > anchors[seg + 1].first) {
            ++seg;
        }
        const auto [t0, v0] = anchors[seg];
        const auto [t1, v1] = anchors[seg + 1];
        // Taking the logarithm and undoing it can change the last digits, and FormatDouble would
        // print them.
        if (t == t0 || t == t1) {
            values.push_back(t == t0 ? v0 : v1);
            continue;
        }
        const double x = static_cast<double>(t - t0) / static_cast<double>(t1 - t0);
        // Equal steps in t multiply the value by equal factors: halfway between 10 and 1000 lies
        // 100. The anchor values must be above zero for the logarithm.
        values.push_back(std::exp(std::log(v0) + x * (std::log(v1) - std::log(v0))));
    }
    return values;
}

// Opening price of every shaft (index 0 = shaft 1): the shaft after each barrier opens at the barrier's
// price (times a ratio), so that costs run on without a jump across the barriers.
std::vector<double> ShaftOpeningCosts(const BalanceParameters& p) {
    // The anchors fall on shafts 1, 6, 11, 16, 21 and 26. From 10 at shaft 1 to 2.4e8 at shaft 6
    // each shaft costs about 30 times the one before, so shaft 2 opens at about 299.
    std::vector<std::pair<int, double>> anchors{{1, p.firstShaftCost}};
    for (size_t i = 0; i < p.barrierCosts.size(); ++i) {
        anchors.emplace_back(static_cast<int>(5 * (i + 1) + 1),
                             p.barrierCosts[i] * p.openCostAfterBarrierRatio);
    }
    return LogInterpolate(anchors, p.shaftCount);
}

// Uses the same anchor shafts as the opening costs. CorridorTable divides cost by payback to get
// the level-1 rate: 10 / 22, about 0.45 per second, for shaft 1.
std::vector<double> ShaftPaybacks(const BalanceParameters& p) {
    std::vector<std::pair<int, double>> anchors;
    for (size_t i = 0; i < p.shaftPayback.size(); ++i) {
        anchors.emplace_back(static_cast<int>(5 * i + 1), p.shaftPayback[i]);
    }
    return LogInterpolate(anchors, p.shaftCount);
}

GeneratedTable MineTable(const BalanceParameters& p) {
    GeneratedTable table{"Mine", {"prestige", "number", "cost", "factor", "reward"}, {}};
    // Price of mine n: log-linear from the Gold Mine (n = 1) to the continent price (n = mineCount).
    const double step = std::pow(p.continentCost / p.goldMineCost, 1.0 / (p.mineCount - 1));
    // The two end prices are returned as given, so rounding in the power cannot shift them. In
    // between, each mine costs about 13,400 times the one before. The step above divides by
    // mineCount - 1, so at least two mines are needed.
    auto minePrice = [&](int n) {
        if (n == 1) {
            return p.goldMineCost;
        }
        if (n == p.mineCount) {
            return p.continentCost;
        }
        return p.goldMineCost * std::pow(step, n - 1);
    };
    for (int n = 0; n < p.mineCount; ++n) {
        const double mineFactor = std::pow(p.mineFactorGrowth, n);
        // Both ends are included: prestige 0 is the mine as bought, so ten prestige levels give
        // eleven rows per mine.
        for (int prestige = 0; prestige <= p.prestigeLevels; ++prestige) {
            // The first mine of a continent is never bought (owned at start, or free with the continent),
            // so its price is 0: a player who has not claimed it yet must not be locked out.
            double cost = 0.0;
            if (prestige == 0) {
                cost = n == 0 ? 0.0 : minePrice(n);
            } else {
                // The first prestige costs as much as the next mine, and each later one 100 times
                // more: mine 0 pays 7.68e19, then 7.68e21. For the last mine, n + 1 equals
                // mineCount, which gives the continent price.
                cost = minePrice(n + 1) * std::pow(p.prestigeCostGrowth, prestige - 1);
            }
            // Prestige 2 of mine 3 pays 50 x 2 + 25 x 3 = 175 gems.
            const double reward =
                prestige == 0 ? 0.0 : p.prestigeRewardBase * prestige + p.prestigeRewardPerMine * n;
            table.rows.push_back(RowBuilder()
                                     .Int(prestige)
                                     .Int(n)
                                     .Real(cost)
                                     .Real(mineFactor * std::pow(p.prestigeFactorStep, prestige))
                                     .Real(reward)
                                     .Take());
        }
    }
    return table;
}

// Works backwards from the income a shaft should earn: the rate is set first, and the capacity per
// miner follows from the number of miners and the length of their cycle. Changing walking speed,
// dig time or miner count therefore changes the capacity but leaves the intended rate alone.
GeneratedTable CorridorTable(const BalanceParameters& p) {
    GeneratedTable table{"Corridor",
                         {"tier", "level", "cost", "workers", "gainPerSec", "capacity", "walkingSpeed",
                          "nextUpdate", "reward"},
                         {}};
    const std::vector<double> openCosts = ShaftOpeningCosts(p);
    const std::vector<double> paybacks = ShaftPaybacks(p);
    auto milestone = [&](int l) { return IsShaftMilestone(p, l); };
    for (int t = 1; t <= p.shaftCount; ++t) {
        const double open = openCosts[static_cast<size_t>(t - 1)];
        const double firstRate = open / paybacks[static_cast<size_t>(t - 1)];
        int milestones = 0;
        for (int l = 1; l <= p.shaftMaxLevel; ++l) {
            // Level 1 is the starting level and never counts, even if the interval were set to 1.
            const bool isMilestone = l > 1 && milestone(l);
            // Counted before the rate is computed, so the milestone level itself already gets the
            // multiplier: level 9 has none, level 10 has x2 and level 25 has x4.
            milestones += isMilestone ? 1 : 0;
            // Shaft 1 at level 10: 0.4545 x 3.25 x 1.018^9 x 2, about 3.47 per second.
            const double rate = firstRate * (1.0 + p.shaftLevelGain * (l - 1)) *
                                std::pow(p.shaftRateGrowth, l - 1) *
                                std::pow(p.shaftMilestoneFactor, milestones);
            const int workers = 1 + CountReached(p.shaftMinerLevels, l);
            // Whole-number division: levels 1 to 200 walk at 2, level 201 is the first at 3.
            const int walkSpeed = p.shaftWalkSpeedBase + (l - 1) / p.shaftWalkSpeedEvery;
            // The economy's cycle: two walks over the level's distance plus the dig.
            const double walkDistance = 2.0 + 8.0 * (l - 1) / static_cast<double>(p.shaftMaxLevel);
            const double cycle = 2.0 * walkDistance / walkSpeed + p.shaftDigSeconds;
            // What one miner must carry per cycle for all of them together to reach the rate.
            // Shaft 1 at level 1 walks 2 x 2 / 2 = 2 seconds and digs for 3, so its only miner
            // carries 0.4545 x 5, about 2.27.
            const double capacity = rate * cycle / workers;
            // Both divisions drop the remainder, so the bonus grows in whole gems: shaft 12 at
            // level 400 gives 2 + 2 + 2 = 6.
            const double reward =
                isMilestone ? p.shaftRewardBase + t / p.shaftRewardTierStep + l / p.shaftRewardLevelStep
                            : 0.0;
            table.rows.push_back(RowBuilder()
                                     .Int(t)
                                     .Int(l)
                                     .Real(open * std::pow(p.shaftCostGrowth, l - 1))
                                     .Int(workers)
                                     .Real(capacity / p.shaftDigSeconds)
                                     .Real(capacity)
                                     .Int(walkSpeed)
                                     .Bool(isMilestone)
                                     .Real(reward)
                                     .Take());
        }
    }
    return table;
}

// The division drops the remainder: milestones below level 400 pay 3 gems, level 1200 pays 3 + 3 =
// 6. Callers decide whether the level is a milestone.
double AreaReward(const BalanceParameters& p, int level) {
    return p.areaRewardBase + level / p.areaRewardLevelStep;
}

// Unlike the shaft and warehouse tables, the cabin load follows its own growth curve and is not
// derived from a target rate, so changing the speed changes what the elevator can move.
GeneratedTable ElevatorTable(const BalanceParameters& p) {
    GeneratedTable table{
        "Elevator", {"level", "cost", "speed", "capacity", "loadingSpeed", "nextUpdate", "reward"}, {}};
    int milestones = 0;
    for (int l = 1; l <= p.areaMaxLevel; ++l) {
        const bool isMilestone = l > 1 && IsAreaMilestone(p, l);
        milestones += isMilestone ? 1 : 0;
        // Level 10 is the first milestone: 30 x 1.062^9 x 1.5, about 77.3. Without the milestone
        // it would be about 51.6.
        const double capacity = p.elevatorCapacityFirst * std::pow(p.elevatorCapacityGrowth, l - 1) *
                                std::pow(p.elevatorMilestoneFactor, milestones);
        // Runs from 1 at level 1 to 4 at level 2400. Dividing by the number of steps, 2399, makes
        // the last level hit the end value, and it needs areaMaxLevel to be at least 2.
        const double speed = p.elevatorSpeedFirst + (p.elevatorSpeedLast - p.elevatorSpeedFirst) * (l - 1) /
                                                        static_cast<double>(p.areaMaxLevel - 1);
        table.rows.push_back(RowBuilder()
                                 .Int(l)
                                 .Real(p.elevatorCostFirst * std::pow(p.elevatorCostGrowth, l - 1))
                                 .Real(speed)
                                 .Real(capacity)
                                 .Real(capacity / p.elevatorLoadSeconds)
                                 .Bool(isMilestone)
                                 .Real(isMilestone ? AreaReward(p, l) : 0.0)
                                 .Take());
    }
    return table;
}

// Like CorridorTable, fixes the total rate first and derives the load of one transporter from the
// trip time and the number of transporters.
GeneratedTable WarehouseTable(const BalanceParameters& p) {
    GeneratedTable table{
        "Warehouse",
        {"level", "cost", "workers", "capacity", "walkingSpeed", "loadingSpeed", "nextUpdate", "reward"},
        {}};
    constexpr double kWalkDistance = 10.0;  // the warehouse's fixed walk
    int milestones = 0;
    for (int l = 1; l <= p.areaMaxLevel; ++l) {
        const bool isMilestone = l > 1 && IsAreaMilestone(p, l);
        milestones += isMilestone ? 1 : 0;
        const double rate = p.warehouseRateFirst * std::pow(p.warehouseRateGrowth, l - 1) *
                            std::pow(p.warehouseMilestoneFactor, milestones);
        const int workers = 1 + CountReached(p.warehouseWorkerLevels, l);
        // Speed is 4 up to level 600, gains one at 601, 1201 and 1801, and ends at 7.
        const int walkSpeed = p.warehouseWalkSpeedBase + (l - 1) / p.warehouseWalkSpeedEvery;
        // A round trip is two walks plus two load times. At level 1 that is 20 / 4 + 2 = 7
        // seconds, so the single transporter carries 3.7 x 7 = 25.9.
        const double trip = 2.0 * kWalkDistance / walkSpeed + 2.0 * p.warehouseLoadSeconds;
        const double capacity = rate * trip / workers;
        table.rows.push_back(RowBuilder()
                                 .Int(l)
                                 .Real(p.warehouseCostFirst * std::pow(p.warehouseCostGrowth, l - 1))
                                 .Int(workers)
                                 .Real(capacity)
                                 .Int(walkSpeed)
                                 .Real(capacity / p.warehouseLoadSeconds)
                                 .Bool(isMilestone)
                                 .Real(isMilestone ? AreaReward(p, l) : 0.0)
                                 .Take());
    }
    return table;
}

// The sixteen manager effect kinds: area (0 = none in the economy), group and name.
struct EffectKind {
    // The area numbers are 1 for shafts, 2 for the warehouse and 3 for the elevator, the same as
    // in kAreaOfBlock.
    int area;
    // Chooses the parameter list in ManagerTable: cost kinds use factors below 1, the others use
    // boosts above 1.
    bool isCost;
    bool hasEffect;
    const char* name;
};

// An entry's position is its identity: kind k sits at index k - 1, and the number is written to
// the tables and repeated in SkillTable. Reserved entries hold their place, so removing one would
// shift each kind after it.
constexpr std::array<EffectKind, 16> kEffectKinds{{
    {2, false, true, "Walking Speed"},      // 1
    {0, false, false, "Reserved"},          // 2
    {2, true, true, "Upgrade Cost"},        // 3
    {2, false, true, "Loading Speed"},      // 4
    {2, false, true, "Loading Expansion"},  // 5
    {0, false, false, "Reserved"},          // 6
    {0, false, false, "Reserved"},          // 7
    {1, false, true, "Mining Speed"},       // 8
    {1, false, true, "Walking Speed"},      // 9
    {1, true, true, "Upgrade Cost"},        // 10
    {3, false, true, "Movement Speed"},     // 11
    {3, false, true, "Loading Expansion"},  // 12
    {3, false, true, "Loading Speed"},      // 13
    {0, false, false, "Reserved"},          // 14
    {0, false, false, "Reserved"},          // 15
    {3, true, true, "Upgrade Cost"},        // 16
}};

GeneratedTable ManagerTable(const BalanceParameters& p) {
    GeneratedTable table{
        "Manager",
        {"id", "name", "rarity", "effect", "positionInArea", "multiValue", "activateTime", "cooldownTime"},
        {}};
    static constexpr std::array<const char*, 3> kRanks{"Junior", "Senior", "Executive"};
    // Three rows per kind, ranks 1 to 3; the id is the row's position (3k - 3 .. 3k - 1 for kind k).
    for (int kind = 1; kind <= 16; ++kind) {
        // Kinds and ranks count from 1 in the data, while the arrays count from 0.
        const EffectKind& k = kEffectKinds[static_cast<size_t>(kind - 1)];
        for (int rank = 1; rank <= 3; ++rank) {
            const size_t r = static_cast<size_t>(rank - 1);
            double multi = 0.0;  // kinds without an effect are never offered
            // Rank 3 of kind 10, an upgrade-cost kind, gets 0.5, while rank 3 of kind 8 gets 5.
            // The first of these is row id 3 x 9 + 2 = 29.
            if (k.hasEffect) {
                multi = k.isCost ? p.managerCostFactor[r] : p.managerBoost[r];
            }
            table.rows.push_back(RowBuilder()
                                     .Int(3 * (kind - 1) + rank - 1)
                                     .Text(std::string(kRanks[r]) + " " + k.name)
                                     .Int(rank)
                                     .Int(kind)
                                     .Int(k.area)
                                     .Real(multi)
                                     .Real(p.managerActiveSeconds[r])
                                     .Real(p.managerCooldownSeconds[r])
                                     .Take());
        }
    }
    return table;
}

// Reads the same kEffectKinds as ManagerTable, so names and areas agree between the two tables.
// Reserved kinds get a row too, which keeps the ids running from 1 to 16.
GeneratedTable ManagerEffectTable() {
    GeneratedTable table{"ManagerEffect", {"id", "name", "position"}, {}};
    for (int kind = 1; kind <= 16; ++kind) {
        const EffectKind& k = kEffectKinds[static_cast<size_t>(kind - 1)];
        table.rows.push_back(RowBuilder().Int(kind).Text(k.name).Int(k.area).Take());
    }
    return table;
}

// Copies the catalogue without any calculation and keeps its order, which matters for the first
// shop row. Ids may have gaps, so an item's id is not its row number.
GeneratedTable ItemTable(const BalanceParameters& p) {
    GeneratedTable table{
        "Item",
        {"id", "type", "cost", "activateTime", "incomeIncreaseFactor", "instantCash", "itemShop",
         "cashGainAmount", "instantCashGainAmount", "skillPoint", "skillID", "numberOfChest", "typeOfChest"},
        {}};
    for (const ItemSpec& item : p.items) {
        table.rows.push_back(RowBuilder()
                                 .Int(item.id)
                                 .Int(item.type)
                                 .Real(item.cost)
                                 .Int(item.activateTime)
                                 .Real(item.incomeIncreaseFactor)
                                 .Int(item.instantCash)
                                 .Bool(item.itemShop)
                                 .Real(item.cashGainAmount)
                                 .Real(item.instantCashGainAmount)
                                 .Int(item.skillPoint)
                                 .Int(item.skillID)
                                 .Int(item.numberOfChest)
                                 .Int(item.typeOfChest)
                                 .Take());
    }
    return table;
}

// Days count from 0, so day 0 hands out the first listed item, id 30. The ids are not checked
// against the item list here.
GeneratedTable DailyRewardTable(const BalanceParameters& p) {
    GeneratedTable table{"ItemDailyReward", {"currentReward", "id"}, {}};
    for (size_t day = 0; day < p.dailyRewards.size(); ++day) {
        table.rows.push_back(RowBuilder().Int(static_cast<int64_t>(day)).Int(p.dailyRewards[day]).Take());
    }
    return table;
}

// Research effect kinds.
enum SkillEffect {
    // These numbers are written to the effect column of the Skill table, so they are part of the
    // data format. Give a new kind a new number and leave the existing ones alone.
    kMineIncome = 1,
    kAllMinesIncome = 2,
    kBarrierCost = 3,
    kBarrierTime = 4,
    kPrestigeCost = 5,
    kIdleCashAfterAd = 6,
    kAdBoostIncome = 7,
    kAdBoostDuration = 8,
    kMaxAdBoostDuration = 9,
    kManagerEffect = 10,
    kManagerDuration = 11,
    kManagerCooldown = 12,
    kManagerHireCost = 13,
};

GeneratedTable SkillTable(const BalanceParameters& p) {
    GeneratedTable table{
        "Skill",
        {"id", "parent", "effect", "skillId", "levelMax", "pointMax", "paramPosX", "paramPosY", "point"},
        {}};
    // Fits the price list to the number of levels: extra prices are cut off here, and missing ones
    // are filled with the last price below. Three levels cost 1, 2, 3; seven would cost 1, 2, 3,
    // 4, 5, 5, 5.
    std::vector<int32_t> points(
        p.skillPointCost.begin(),
        p.skillPointCost.begin() +
            std::min<size_t>(p.skillPointCost.size(), static_cast<size_t>(p.skillLevels)));
    points.resize(static_cast<size_t>(p.skillLevels), p.skillPointCost.back());
    // The points needed to finish one skill, 15 for five levels at 1 to 5 points.
    int32_t pointMax = 0;
    for (int32_t cost : points) {
        pointMax += cost;
    }
    // The value at each level is the total reached, not the gain of that level: a step of 10 gives
    // 10;20;30;40;50.
    auto values = [&](double step) {
        std::vector<double> v;
        for (int l = 1; l <= p.skillLevels; ++l) {
            v.push_back(step * l);
        }
        return v;
    };

    // One tree per continent; ids are continent x 100 + position, parents refer to ids of the same tree.
    for (int c = 0; c < 3; ++c) {
        const int base = c * 100;
        int next = 0;
        // Adds one skill and returns its position within the tree, which the next call can take as
        // its parent; -1 marks the root. Ids follow the order of the calls, so a call inserted in
        // the middle renumbers each skill after it. One tree has 31 skills, which fits in its
        // block of 100.
        auto add = [&](int parent, int effect, double step, int target) {
            const int id = base + next++;
            table.rows.push_back(RowBuilder()
                                     .Int(id)
                                     .Int(parent < 0 ? -1 : base + parent)
                                     .Int(effect)
                                     .Int(c)
                                     .Int(p.skillLevels)
                                     .Int(pointMax)
                                     .RealList(values(step))
                                     .Int(target)
                                     .IntList(points)
                                     .Take());
            return id - base;
        };
        const int root = add(-1, kAllMinesIncome, p.skillIncomeStep, 0);
        // Income branch: one skill per mine of the continent, in a chain, ending in the prestige discount.
        int last = root;
        for (int m = 0; m < 5; ++m) {
            // Mines are numbered through all continents, five to each: the second continent (c =
            // 1) targets mines 5 to 9. The 5 is fixed here and does not follow mineCount.
            last = add(last, kMineIncome, p.skillIncomeStep, c * 5 + m);
        }
        add(last, kPrestigeCost, p.skillReductionStep, 0);
        // Manager branch: hire discount, then per area its effect kinds, duration and cooldown.
        const int hire = add(root, kManagerHireCost, p.skillReductionStep, 0);
        // Pairs each area with its effect kinds. The numbers must match kEffectKinds, and the
        // reserved kinds are left out. The order of the areas decides the skill ids.
        const std::array<std::pair<int, std::vector<int>>, 3> areas{{
            {1, {8, 9, 10}},
            {3, {11, 12, 13, 16}},
            {2, {1, 3, 4, 5}},
        }};
        for (const auto& [area, kinds] : areas) {
            // Restarting from the hire skill makes three parallel chains, one per area. In each
            // chain the effect skills come first, then duration, then cooldown.
            int parent = hire;
            for (int kind : kinds) {
                // The target is an effect kind here, but an area for the duration and cooldown
                // skills below.
                parent = add(parent, kManagerEffect, p.skillBoostStep, kind);
            }
            const int duration = add(parent, kManagerDuration, p.skillBoostStep, area);
            add(duration, kManagerCooldown, p.skillBoostStep, area);
        }
        // Barrier branch and ad branch.
        const int barrierCost = add(root, kBarrierCost, p.skillReductionStep, 0);
        add(barrierCost, kBarrierTime, p.skillReductionStep, 0);
        // Starts again from the root, so the ad skills can be reached without the barrier skills.
        int ad = add(root, kIdleCashAfterAd, p.skillBoostStep, 0);
        ad = add(ad, kAdBoostIncome, p.skillBoostStep, 0);
        ad = add(ad, kAdBoostDuration, p.skillBoostStep, 0);
        add(ad, kMaxAdBoostDuration, p.skillBoostStep, 0);
    }
    return table;
}

// Worker cards: id = area block (0 shafts, 10 warehouse, 20 elevator) + slot; the slot sets the rarity
// (0-3 common, 4-6 rare, 7-8 epic, 9 legendary) and the variant within it.
struct CardSlot {
    // Runs from 0 to 3 and indexes the card arrays of BalanceParameters.
    int rarity;
    // Counts from 0 within the rarity.
    int variant;
};

// Expects a slot from 0 to 9, as id % 10 gives. Slot 5 is rarity 1, variant 1; slot 9 passes all
// three tests and is the single legendary.
CardSlot SlotOf(int slot) {
    if (slot < 4) {
        return {0, slot};
    }
    if (slot < 7) {
        return {1, slot - 4};
    }
    if (slot < 9) {
        return {2, slot - 7};
    }
    return {3, 0};
}

// Secondary effects: rare cards raise one continent's income (variant = continent), epic and legendary
// cards all income.
std::pair<int, int> SecondaryOf(CardSlot s) {
    // The pair is effect and target, with effect 0 meaning none. Rare cards have exactly three
    // variants, one for each continent.
    if (s.rarity == 1) {
        return {2, s.variant};
    }
    if (s.rarity >= 2) {
        return {3, 0};
    }
    return {0, 0};
}

GeneratedTable CollectibleTable(const BalanceParameters& p) {
    GeneratedTable table{
        "Collectible",
        {"id", "type", "rarity", "variant", "levemMax", "isActive", "secondaryEff", "secondaryEffTar"},
        {}};
    // Indexed by id / 10. Card 17 is in block 1, so it belongs to area 2, and its slot 7 makes it
    // an epic card of variant 0.
    static constexpr std::array<int, 3> kAreaOfBlock{1, 2, 3};
    for (int id = 0; id < 30; ++id) {
        const CardSlot s = SlotOf(id % 10);
        const auto [eff, target] = SecondaryOf(s);
        table.rows.push_back(RowBuilder()
                                 .Int(id)
                                 .Int(kAreaOfBlock[static_cast<size_t>(id / 10)])
                                 .Int(s.rarity)
                                 .Int(s.variant)
                                 .Int(p.cardLevelMax[static_cast<size_t>(s.rarity)])
                                 .Bool(true)
                                 .Int(eff)
                                 .Int(target)
                                 .Take());
    }
    return table;
}

GeneratedTable CollectibleProductTable(const BalanceParameters& p) {
    GeneratedTable table{"CollectibleProduct", {"id", "level", "factor", "required", "secondEff"}, {}};
    for (int id = 0; id < 30; ++id) {
        const CardSlot s = SlotOf(id % 10);
        const size_t r = static_cast<size_t>(s.rarity);
        // Asks SecondaryOf instead of testing the rarity, so this table and CollectibleTable agree
        // on which cards have a second effect.
        const bool hasSecondary = SecondaryOf(s).first != 0;
        // Level 0 (not owned) is a neutral row, so that a lookup for a locked card finds factors of 1.
        table.rows.push_back(RowBuilder().Int(id).Int(0).Real(1.0).Int(0).Real(1.0).Take());
        for (int level = 1; level <= p.cardLevelMax[r]; ++level) {
            // Card 5 (rare, variant 1) at level 3: 1.5 x 1.05 x 1.12^2, about 1.98.
            const double factor = p.cardFactorFirst[r] * (1.0 + p.cardVariantStep * s.variant) *
                                  std::pow(p.cardFactorGrowth, level - 1);
            // Parts needed for this level alone, not in total. The exponent starts at level 2, so
            // a common card takes 1, 5, 8 and 13 parts for levels 1 to 4, the last rounded from
            // 12.8.
            const int required =
                level == 1 ? 1
                           : static_cast<int>(
                                 std::lround(p.cardPartsFirst[r] * std::pow(p.cardPartsGrowth, level - 2)));
            // Grows in a straight line: an epic card reaches 1 + 0.1 x 10 = 2 at level 10. Cards
            // without a second effect stay at the neutral 1.
            const double second = hasSecondary ? 1.0 + p.cardSecondPerLevel[r] * level : 1.0;
            table.rows.push_back(
                RowBuilder().Int(id).Int(level).Real(factor).Int(required).Real(second).Take());
        }
    }
    return table;
}

// The row number is the chest kind, the same numbering that LootTable uses for its id column.
GeneratedTable ChestTable(const BalanceParameters& p) {
    GeneratedTable table{"CollectibleChest", {"id", "part", "otherPart", "cost"}, {}};
    for (size_t k = 0; k < 4; ++k) {
        table.rows.push_back(RowBuilder()
                                 .Int(static_cast<int64_t>(k))
                                 .Int(p.chestParts[k])
                                 .Int(p.chestOtherParts[k])
                                 .Real(p.chestCost[k])
                                 .Take());
    }
    return table;
}

// The odds are fixed here and do not come from BalanceParameters, so tuning them means editing
// this function.
GeneratedTable LootTable() {
    GeneratedTable table{"CollectibleLootTable", {"id", "rarity", "amount", "min", "max"}, {}};
    // Per chest kind: sure parts of each rarity and the roll slices (upper bounds of common, rare, epic,
    // legendary; a slice of zero width is left out, the last bound is always 10,000).
    struct Loot {
        std::array<int, 4> amount;
        // Running totals, not widths, so they must never fall from left to right.
        std::array<int, 4> upper;
    };
    static constexpr std::array<Loot, 4> kLoot{{
        {{0, 0, 0, 0}, {8500, 9900, 10000, 10000}},
        {{0, 5, 0, 0}, {7000, 9500, 9950, 10000}},
        {{0, 10, 2, 0}, {6000, 9000, 9800, 10000}},
        {{0, 20, 5, 1}, {5000, 8500, 9700, 10000}},
    }};
    for (size_t k = 0; k < kLoot.size(); ++k) {
        // Each slice starts where the one before ended, so there are no gaps or overlaps. Chest
        // kind 0 gives 0 to 8500, 8500 to 9900 and 9900 to 10000, which makes a rare card a 14
        // percent roll.
        int lower = 0;
        for (size_t r = 0; r < 4; ++r) {
            const int upper = kLoot[k].upper[r];
            // A rarity with a zero-width slice is still written when it has sure parts, since its
            // row carries the amount. Skipping leaves the lower bound correct, because both bounds
            // are equal.
            if (upper == lower && kLoot[k].amount[r] == 0) {
                continue;
            }
            table.rows.push_back(RowBuilder()
                                     .Int(static_cast<int64_t>(k))
                                     .Int(static_cast<int64_t>(r))
                                     .Int(kLoot[k].amount[r])
                                     .Int(lower)
                                     .Int(upper)
                                     .Take());
            lower = upper;
        }
    }
    return table;
}

// The rarity is the position in the parameter array, so reordering the expeditions there changes
// their rarity.
GeneratedTable ExpeditionTable(const BalanceParameters& p) {
    GeneratedTable table{
        "Expedition",
        {"rarity", "minDuration", "maxDuration", "cashMin", "cashMax", "totalItems", "listItems"},
        {}};
    for (size_t r = 0; r < p.expeditions.size(); ++r) {
        const ExpeditionSpec& e = p.expeditions[r];
        table.rows.push_back(RowBuilder()
                                 .Int(static_cast<int64_t>(r))
                                 .Int(e.minDuration)
                                 .Int(e.maxDuration)
                                 .Real(e.cashMin)
                                 .Real(e.cashMax)
                                 .Int(e.totalItems)
                                 .IntList(e.listItems)
                                 .Take());
    }
    return table;
}

// Quotes a cell only when a comma, quote or line break would break the row, and doubles the quotes
// inside: a "b" becomes "a ""b""". Semicolon lists pass through unchanged.
std::string QuoteCell(const std::string& cell) {
    if (cell.find_first_of(",\"\r\n") == std::string::npos) {
        return cell;
    }
    std::string quoted = "\"";
    for (char c : cell) {
        quoted += c == '"' ? "\"\"" : std::string(1, c);
    }
    return quoted + "\"";
}

}  // namespace

std::string FormatDouble(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// No table function reads another's result, so the order here only sets the order in which the
// files are written.
std::vector<GeneratedTable> BuildTables(const BalanceParameters& params) {
    std::vector<GeneratedTable> tables;
    tables.push_back(MineTable(params));
    tables.push_back(CorridorTable(params));
    tables.push_back(ElevatorTable(params));
    tables.push_back(WarehouseTable(params));
    tables.push_back(ManagerTable(params));
    tables.push_back(ManagerEffectTable());
    tables.push_back(ItemTable(params));
    tables.push_back(DailyRewardTable(params));
    tables.push_back(SkillTable(params));
    tables.push_back(CollectibleTable(params));
    tables.push_back(CollectibleProductTable(params));
    tables.push_back(ChestTable(params));
    tables.push_back(LootTable());
    tables.push_back(ExpeditionTable(params));
    return tables;
}

// Ends each line with a bare newline, the last one included. The header goes through the same
// quoting as the rows.
std::string FormatCsv(const GeneratedTable& table) {
    std::string text;
    auto appendLine = [&text](const std::vector<std::string>& cells) {
        for (size_t i = 0; i < cells.size(); ++i) {
            text += (i ? "," : "") + QuoteCell(cells[i]);
        }
        text += '\n';
    };
    appendLine(table.header);
    for (const auto& row : table.rows) {
        appendLine(row);
    }
    return text;
}

// Stops at the first file that cannot be written and names it in the error; files written before
// it keep their new content.
bool WriteTables(const std::vector<GeneratedTable>& tables, const std::string& folder, std::string* error) {
    std::error_code ec;
    // The result is not tested here: if the folder cannot be created, opening the first file in it
    // fails and reports the path.
    std::filesystem::create_directories(folder, ec);
    for (const GeneratedTable& table : tables) {
        const std::filesystem::path path = std::filesystem::path(folder) / (table.name + ".csv");
        // Binary mode keeps the newlines as they are on Windows, so the files have the same bytes
        // on every platform.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        const std::string text = FormatCsv(table);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Closing before the check matters: buffered data may only reach the disk now, and a
        // failure at that point also sets the stream's error state. A failed open is caught by the
        // same test.
        out.close();
        if (!out) {
            // Callers that do not want the message may pass null.
            if (error) {
                *error = "cannot write " + path.string();
            }
            return false;
        }
    }
    return true;
}

}  // namespace deadrock::balance
