#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "BalanceParameters.h"
#include "core/data/save/MineSavegame.h"
#include "core/data/tables/DesignTables.h"
#include "economy/EconomyTables.h"
#include "economy/MineModel.h"
#include "economy/ResearchScales.h"

namespace deadrock::balance {

// The moments of a first play-through that the pacing is judged by.
enum class PlayMilestone {
    FirstManager,     // the first manager hired
    AllAreasManaged,  // a shaft, the elevator and the warehouse of the first mine managed: idle income on
    SecondShaft,
    FifthShaft,
    FirstBarrierPaid,
    FirstBarrierDone,  // the dig is over and shaft 6 can be bought
    SixthShaft,
    TenthShaft,
    GoldMine,  // the second mine of the continent
    ThirdMine,
    FourthMine,
    FifthMine,
    SecondContinent,
};
inline constexpr size_t kPlayMilestoneCount = static_cast<size_t>(PlayMilestone::SecondContinent) + 1;

std::string_view PlayMilestoneName(PlayMilestone milestone);

// How the simulated player behaves and how long the run may go.
struct PlaySimulationOptions {
    // A manager is saved up for once it costs at most this many seconds of income (and bought as soon as
    // the cash covers it).
    double hireSaveSeconds = 10.0;
    // The first manager is saved up for right after the first level of shaft 1, as the tutorial asks.
    bool followTutorial = true;
    double maxSeconds = 200.0 * 86400.0;
    int64_t maxPurchases = 5'000'000;
};

// What happened when a milestone was reached.
struct PlayMilestoneRecord {
    bool reached = false;
    double seconds = 0.0;  // play time since the start
    double income = 0.0;   // cash per second right after it
};

struct PlayReport {
    std::array<PlayMilestoneRecord, kPlayMilestoneCount> milestones{};
    double endSeconds = 0.0;
    int64_t purchases = 0;
    bool Reached(PlayMilestone m) const { return milestones[static_cast<size_t>(m)].reached; }
    double Seconds(PlayMilestone m) const { return milestones[static_cast<size_t>(m)].seconds; }
};

// A greedy new player on the economy models, run in jumps from one purchase to the next: time moves on
// until the cash covers what the player wants next (or a barrier dig ends), so weeks of play take a
// fraction of a second.
//
// The player always plays the newest mine. Before its shafts, elevator and warehouse all have a manager
// the player taps, so every open shaft produces; from then on only managed shafts do. The mine earns the
// smallest of its three areas' rates. Mines left behind earn their idle cash (a tenth of the managed
// rate). No boosts, research, cards or prestige. Each step the player, in this order:
//  - hires a due manager (warehouse, elevator, every open shaft; cheapest first) when the cash covers it;
//  - buys the next mine (or the second continent once the fifth mine is owned) when the cash covers it;
//  - otherwise picks the best purchase by the time to save it up plus its payback: a level of any shaft,
//    the elevator or the warehouse, the next shaft, or the barrier with the shaft behind it. The payback
//    counts what it costs to lift the other areas to the purchase's new rate (at their current price per
//    rate), so that a bottleneck is never mistaken for a dead end;
//  - saves up instead for a manager that costs at most hireSaveSeconds of income, or for the next mine
//    when the wait for it is shorter than the best purchase's time.
class PlaySimulation {
public:
    // The tables must outlive the simulation; rules supplies the numbers that are not in the tables
    // (starting cash, barrier prices and hours, hire prices, the continent price).
    PlaySimulation(const DesignTables& tables, const BalanceParameters& rules,
                   PlaySimulationOptions options = {});
    ~PlaySimulation();
    PlaySimulation(const PlaySimulation&) = delete;
    PlaySimulation& operator=(const PlaySimulation&) = delete;

    // Plays from a new game until the second continent is bought or a limit is hit.
    PlayReport Run();

private:
    struct Mine;
    struct Rates {
        double shafts = 0.0;
        double elevator = 0.0;
        double warehouse = 0.0;
    };
    enum class Area { Shafts, Elevator, Warehouse };
    enum class Kind { ShaftLevel, OpenShaft, Barrier, ElevatorLevel, WarehouseLevel };
    // A purchase as weighed: what is paid now, what it takes in all before it earns, and the area rates
    // once it is bought.
    struct Option {
        Kind kind = Kind::ShaftLevel;
        int32_t shaft = 0;
        Area area = Area::Shafts;
        double price = 0.0;
        double cost = 0.0;
        Rates after;
    };
    struct Candidate {
        Kind kind = Kind::ShaftLevel;
        int32_t shaft = 0;
        double price = 0.0;    // paid now
        double payback = 0.0;  // seconds to earn back the cost and what the other areas need to follow
        double score = 0.0;    // seconds to save it up from nothing, plus the payback
    };

    void Reset();
    void AddMine();
    Mine& Current() { return *mines_.back(); }
    bool Managed(const Mine& mine) const;
    int32_t OpenShafts(const Mine& mine) const;
    void RefreshShaft(Mine& mine, int32_t shaft);
    Rates CurrentRates(Mine& mine) const;
    double Income();
    double HirePrice(Area area, int32_t hireNumber) const;
    bool NextHire(Mine& mine, Area* area, int32_t* shaft, double* price) const;
    void Hire(Mine& mine, Area area, int32_t shaft);
    double GoalPrice() const;
    bool BestCandidate(Mine& mine, double totalIncome, Candidate* best);
    void Buy(Mine& mine, const Candidate& candidate);
    void OpenShaft(Mine& mine, int32_t shaft);
    void FinishDig(Mine& mine);
    void Mark(PlayMilestone milestone);

    const BalanceParameters& rules_;
    PlaySimulationOptions options_;
    EconomyTables economy_;
    std::vector<double> minePrices_;  // by mine number, prestige 0
    ResearchScales scales_;
    std::vector<MineSavegame> saves_;
    std::vector<std::unique_ptr<Mine>> mines_;
    std::vector<Option> scratch_;  // reused by BestCandidate
    PlayReport report_;
    double idleIncome_ = 0.0;  // of the mines left behind
    double now_ = 0.0;
    double cash_ = 0.0;
    bool continentBought_ = false;
};

// Reads the fourteen tables from <folder>/<name>.csv (the layout of data/).
bool LoadDesignTablesFromFolder(const std::string& folder, DesignTables& tables,
                                std::string* error = nullptr);

// "45 s", "12.5 min", "3.2 h", "4.1 d".
std::string FormatPlayTime(double seconds);

}  // namespace deadrock::balance
