#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace deadrock::balance {

// One row of the item catalogue (the columns of the item table, in order).
struct ItemSpec {
    int32_t id = 0;
    int32_t type = 0;   // 0 gems, 1 income boost, 2 instant cash, 3 fixed cash, 4 skill points, 5 chests
    double cost = 0.0;  // gems, when sold in the shop
    int64_t activateTime = 0;
    double incomeIncreaseFactor = 0.0;
    int64_t instantCash = 0;
    bool itemShop = false;
    double cashGainAmount = 0.0;
    double instantCashGainAmount = 0.0;
    int64_t skillPoint = 0;
    int32_t skillID = 0;
    int32_t numberOfChest = 0;
    int32_t typeOfChest = 0;
};

// One expedition rarity.
struct ExpeditionSpec {
    int64_t minDuration = 0;  // seconds, inclusive
    int64_t maxDuration = 0;  // seconds, exclusive
    double cashMin = 0.0;     // gems
    double cashMax = 0.0;
    int32_t totalItems = 0;
    std::vector<int32_t> listItems;
};

// Every tunable number of the design tables in one place: a balance change is a change of these values
// followed by a regeneration of data/*.csv. The curves that use them are described in README.md.
struct BalanceParameters {
    // ---- Fixed by the game (barriers between tiers, starting cash, mine and continent prices). ----
    int shaftCount = 30;
    int shaftMaxLevel = 800;
    int areaMaxLevel = 2400;  // elevator and warehouse
    // Barrier price after shaft 5, 10, 15, 20 and 25; the next shaft's opening price continues from it.
    std::array<double, 5> barrierCosts{2.4e8, 1.53e16, 3.68e28, 1.76e37, 1.47e53};
    double firstShaftCost = 10.0;    // must stay within the starting cash of 10
    double goldMineCost = 7.68e19;   // mine number 1 at prestige 0
    double continentCost = 2.45e36;  // the price of the second continent, the end of the mine price curve
    double startingCash = 10.0;
    // Dig time of each barrier in hours (the player pays the price above, then waits this long).
    std::array<double, 5> barrierHours{1.0, 6.0, 24.0, 72.0, 120.0};
    // Manager hire prices by hire number (0-based) of a mine; each further hire costs growth x the last.
    std::array<double, 5> shaftHirePrices{50.0, 200.0, 400.0, 800.0, 3200.0};
    double shaftHireGrowth = 4.5;
    std::array<double, 5> areaHirePrices{100.0, 500.0, 2500.0, 12500.0, 100000.0};  // elevator, warehouse
    double areaHireGrowth = 8.0;

    // ---- Shafts. ----
    // Opening price of shaft 5k+1 = barrier price after shaft 5k x this ratio; log-linear in between.
    double openCostAfterBarrierRatio = 1.0;
    double shaftCostGrowth = 1.08;  // price of level L = opening price x growth^(L-1)
    // Seconds the level-1 rate of a shaft needs to earn its opening price, at shafts 1, 6, 11, 16, 21 and
    // 26 (log-linear in between, the last slope beyond): the pace slows as the mine deepens.
    std::array<double, 6> shaftPayback{22.0, 40.0, 4800.0, 30000.0, 70000.0, 350000.0};
    // Rate of level L = level-1 rate x (1 + levelGain (L-1)) x rateGrowth^(L-1) x milestoneFactor^(milestones
    // reached). The linear part gives the first levels a visible lift without racing ahead of the elevator
    // and warehouse; the geometric part stays below the cost growth, so that late levels pay back ever
    // slower and deeper shafts take over. Tuned with balance_sim (README.md).
    double shaftLevelGain = 0.25;
    double shaftRateGrowth = 1.018;
    double shaftMilestoneFactor = 2.0;  // rate multiplier at each milestone
    int shaftMilestoneInterval = 25;
    int shaftFirstMilestone = 10;
    double shaftDigSeconds = 3.0;                               // capacity / gainPerSec
    int shaftWalkSpeedBase = 2;                                 // walkingSpeed at level 1 ...
    int shaftWalkSpeedEvery = 200;                              // ... plus one every this many levels
    std::array<int, 5> shaftMinerLevels{10, 25, 50, 100, 200};  // one more miner from each of these levels
    // Gems at a milestone: base + tier / rewardTierStep + level / rewardLevelStep (whole steps).
    double shaftRewardBase = 2.0;
    int shaftRewardTierStep = 5;
    int shaftRewardLevelStep = 200;

    // ---- Elevator. ----
    double elevatorCostFirst = 14.0;  // price of level L = first x growth^(L-1)
    double elevatorCostGrowth = 1.07;
    double elevatorCapacityFirst = 30.0;  // cabin load at level 1
    double elevatorCapacityGrowth = 1.062;
    double elevatorMilestoneFactor = 1.5;
    double elevatorLoadSeconds = 1.0;  // capacity / loadingSpeed
    double elevatorSpeedFirst = 1.0;   // shafts per second at level 1 ...
    double elevatorSpeedLast = 4.0;    // ... rising linearly to the last level

    // ---- Warehouse. ----
    double warehouseCostFirst = 22.0;
    double warehouseCostGrowth = 1.07;
    double warehouseRateFirst = 3.7;  // transport rate of all transporters at level 1 (per second)
    double warehouseRateGrowth = 1.061;
    double warehouseMilestoneFactor = 1.5;
    double warehouseLoadSeconds = 1.0;  // capacity / loadingSpeed
    int warehouseWalkSpeedBase = 4;
    int warehouseWalkSpeedEvery = 600;
    std::array<int, 4> warehouseWorkerLevels{10, 50, 200, 800};  // one more transporter from each level

    // Elevator and warehouse milestones: a first one early, then every interval up to the last level.
    int areaFirstMilestone = 10;
    int areaSecondMilestone = 25;
    int areaMilestoneInterval = 50;
    double areaRewardBase = 3.0;  // gems: base + level / areaRewardLevelStep
    int areaRewardLevelStep = 400;

    // ---- Mines and prestige (rows shared by the three continents). ----
    int mineCount = 5;
    int prestigeLevels = 10;            // rows for prestige 1..prestigeLevels
    double mineFactorGrowth = 2.1;      // production factor of mine n = growth^n
    double prestigeFactorStep = 2.0;    // x this per prestige
    double prestigeCostGrowth = 100.0;  // price of prestige p = (price of the next mine) x growth^(p-1)
    double prestigeRewardBase = 50.0;   // gems for prestige p = base x p + perMine x number
    double prestigeRewardPerMine = 25.0;

    // ---- Managers: by rank 1..3. ----
    std::array<double, 3> managerBoost{2.0, 3.0, 5.0};       // speed and load kinds
    std::array<double, 3> managerCostFactor{0.8, 0.7, 0.5};  // upgrade-cost kinds
    std::array<double, 3> managerActiveSeconds{30.0, 60.0, 90.0};
    std::array<double, 3> managerCooldownSeconds{600.0, 540.0, 480.0};

    // ---- Worker cards, by rarity 0..3. ----
    std::array<int, 4> cardLevelMax{10, 10, 10, 10};
    std::array<double, 4> cardFactorFirst{1.0, 1.5, 2.5, 4.0};
    double cardVariantStep = 0.05;                  // later variants of a rarity are slightly stronger
    double cardFactorGrowth = 1.12;                 // per level
    std::array<int, 4> cardPartsFirst{5, 4, 3, 2};  // parts for level 2; level 1 takes one part
    double cardPartsGrowth = 1.6;
    std::array<double, 4> cardSecondPerLevel{0.0, 0.05, 0.1, 0.2};  // secondary factor = 1 + this x level

    // ---- Chests, by kind 0..3. ----
    std::array<int, 4> chestParts{10, 30, 80, 200};
    std::array<int, 4> chestOtherParts{3, 6, 11, 14};
    std::array<double, 4> chestCost{50.0, 150.0, 400.0, 1000.0};

    // ---- Research: every skill has the same number of levels. ----
    int skillLevels = 5;
    std::array<int, 5> skillPointCost{1, 2, 3, 4, 5};  // points for level 1..5
    double skillIncomeStep = 10.0;                     // percent per level of the income skills
    double skillReductionStep = 5.0;                   // percent per level of cost, time and hire reductions
    double skillBoostStep = 10.0;  // percent per level of the ad, manager and duration skills

    // ---- Items. Id 1 must stay the gem row that expeditions show for their gem slot; the first shop
    // row is the one-hour x2 boost that the first-mine tutorial hands out and points at. ----
    // clang-format off
    std::vector<ItemSpec> items{
        // id, type, cost, boost s, factor, cash s, shop, gems, cash, points, continent, chests, kind
        {1, 0, 0, 0, 0, 0, false, 10, 0, 0, 0, 0, 0},
        {2, 1, 20, 3600, 2, 0, true, 0, 0, 0, 0, 0, 0},
        {3, 1, 60, 14400, 2, 0, true, 0, 0, 0, 0, 0, 0},
        {4, 1, 150, 43200, 2, 0, true, 0, 0, 0, 0, 0, 0},
        {5, 1, 40, 3600, 4, 0, true, 0, 0, 0, 0, 0, 0},
        {6, 1, 120, 14400, 4, 0, true, 0, 0, 0, 0, 0, 0},
        {7, 1, 100, 3600, 10, 0, true, 0, 0, 0, 0, 0, 0},
        {8, 1, 600, 86400, 10, 0, true, 0, 0, 0, 0, 0, 0},
        {9, 1, 300, 3600, 20, 0, true, 0, 0, 0, 0, 0, 0},
        {10, 1, 900, 3600, 50, 0, true, 0, 0, 0, 0, 0, 0},
        {11, 1, 1500, 3600, 100, 0, true, 0, 0, 0, 0, 0, 0},
        {12, 1, 9000, 3600, 1000, 0, true, 0, 0, 0, 0, 0, 0},
        {13, 1, 0, 300, 2, 0, false, 0, 0, 0, 0, 0, 0},
        {14, 1, 0, 28800, 2, 0, false, 0, 0, 0, 0, 0, 0},
        {15, 1, 0, 86400, 2, 0, false, 0, 0, 0, 0, 0, 0},
        {16, 1, 0, 604800, 2, 0, false, 0, 0, 0, 0, 0, 0},
        {20, 2, 30, 0, 0, 3600, true, 0, 0, 0, 0, 0, 0},
        {21, 2, 100, 0, 0, 14400, true, 0, 0, 0, 0, 0, 0},
        {22, 2, 400, 0, 0, 86400, true, 0, 0, 0, 0, 0, 0},
        {23, 2, 700, 0, 0, 172800, true, 0, 0, 0, 0, 0, 0},
        {24, 2, 2000, 0, 0, 604800, true, 0, 0, 0, 0, 0, 0},
        {30, 0, 0, 0, 0, 0, false, 20, 0, 0, 0, 0, 0},
        {31, 0, 0, 0, 0, 0, false, 50, 0, 0, 0, 0, 0},
        {32, 0, 0, 0, 0, 0, false, 100, 0, 0, 0, 0, 0},
        {40, 4, 0, 0, 0, 0, false, 0, 0, 1, 0, 0, 0},
        {41, 4, 0, 0, 0, 0, false, 0, 0, 3, 0, 0, 0},
        {42, 4, 0, 0, 0, 0, false, 0, 0, 1, 1, 0, 0},
        {43, 4, 0, 0, 0, 0, false, 0, 0, 1, 2, 0, 0},
        {50, 5, 0, 0, 0, 0, false, 0, 0, 0, 0, 1, 0},
        {51, 5, 0, 0, 0, 0, false, 0, 0, 0, 0, 1, 1},
        {52, 5, 0, 0, 0, 0, false, 0, 0, 0, 0, 1, 2},
        {53, 5, 0, 0, 0, 0, false, 0, 0, 0, 0, 1, 3},
        {54, 5, 0, 0, 0, 0, false, 0, 0, 0, 0, 3, 0},
    };
    // clang-format on

    // The daily-reward cycle: item ids by day.
    std::vector<int32_t> dailyRewards{30, 2, 50, 31, 40, 3, 51};

    // Expeditions by rarity 0..3 (item lists hold boosts and instant cash, never the gem row 1).
    std::array<ExpeditionSpec, 4> expeditions{{
        {1800, 3600, 5, 15, 2, {2, 5, 13, 14, 20}},
        {3600, 7200, 15, 40, 3, {2, 3, 5, 6, 7, 20, 21}},
        {7200, 14400, 40, 100, 3, {3, 4, 6, 7, 8, 9, 21, 22}},
        {14400, 28800, 100, 250, 4, {4, 8, 9, 10, 11, 15, 22, 23}},
    }};
};

}  // namespace deadrock::balance
