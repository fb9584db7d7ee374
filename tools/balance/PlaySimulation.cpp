/*
 * Plays the opening of the game on a simulated clock and records when each milestone falls. Run
 * repeats one decision per pass: finish a due dig, hire, buy the next mine or continent, buy the
 * best upgrade, or let time pass until the chosen target is affordable. BestCandidate ranks
 * upgrades by trying each one on the live models and undoing it, and Buy then makes the winner
 * permanent. A mine's state lives in three places that must change together: its MineSavegame in
 * saves_, its MineModel, and the cached shaft rates in Mine. Only the newest mine is played;
 * earlier ones add a fixed idle income. The functions at the end load the tables from CSV files
 * and print times.
 */
#include "PlaySimulation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <sstream>

#include "core/data/tables/DesignTableLoader.h"
#include "economy/CorridorProduction.h"
#include "economy/RateMath.h"

namespace deadrock::balance {

namespace {

// Stands for "cannot be bought" or "cannot rise". The code tests for it with std::isfinite, so an
// unavailable step needs no separate flag.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr int32_t kShaftsPerTier = 5;
constexpr int32_t kMinesPerContinent = 5;

// The price of a rise in rate: infinite when the step adds nothing or cannot be bought.
double PricePerRate(double cost, double gain) {
    // A cost of 100 for a gain of 4 gives 25 per unit of rate. A NaN cost or gain fails the
    // comparisons and also ends up infinite.
    return cost > 0.0 && gain > 0.0 && std::isfinite(cost) ? cost / gain : kInfinity;
}

}  // namespace

std::string_view PlayMilestoneName(PlayMilestone milestone) {
    switch (milestone) {
        case PlayMilestone::FirstManager:
            return "first manager";
        case PlayMilestone::AllAreasManaged:
            return "all three areas managed (idle income on)";
        case PlayMilestone::SecondShaft:
            return "shaft 2";
        case PlayMilestone::FifthShaft:
            return "shaft 5";
        case PlayMilestone::FirstBarrierPaid:
            return "first barrier paid";
        case PlayMilestone::FirstBarrierDone:
            return "first barrier done";
        case PlayMilestone::SixthShaft:
            return "shaft 6";
        case PlayMilestone::TenthShaft:
            return "shaft 10";
        case PlayMilestone::GoldMine:
            return "Gold Mine bought";
        case PlayMilestone::ThirdMine:
            return "mine 3 bought";
        case PlayMilestone::FourthMine:
            return "mine 4 bought";
        case PlayMilestone::FifthMine:
            return "mine 5 bought";
        case PlayMilestone::SecondContinent:
            return "second continent bought";
    }
    // Reached only for a value outside the enumeration; the switch has no default, so a compiler
    // can warn when a new milestone lacks a name.
    return "?";
}

// One owned mine: its economy model, the cached rates of its open shafts and its barrier dig.
struct PlaySimulation::Mine {
    // Cached figures of one open shaft, so that income and upgrade ranking need not ask the model
    // again. They go stale when the level changes, which is why each level change is followed by
    // RefreshShaft.
    struct Shaft {
        double rate = 0.0;
        double nextRate = 0.0;
        double nextCost = -1.0;  // -1 at the last level
        bool managed = false;
    };

    // Index of this mine's save in saves_. Mines and saves are added in pairs, so it is also the
    // zero-based order of purchase.
    int32_t position = 0;
    std::unique_ptr<MineModel> model;
    std::vector<Shaft> shafts;  // index = shaft number - 1, open shafts only
    // Includes the barrier being dug. Its value before a payment is the index of that barrier's
    // cost and hours.
    int32_t barriersPaid = 0;
    bool digging = false;
    // In seconds on the now_ clock; meaningful only while digging is true.
    double digEnd = 0.0;
};

PlaySimulation::PlaySimulation(const DesignTables& tables, const BalanceParameters& rules,
                               PlaySimulationOptions options)
    : rules_(rules), options_(options), economy_(tables) {
    // A mine without a matching row keeps an infinite price, which no amount of cash reaches. Only
    // rows with prestige 0 count, and a later row for the same number replaces an earlier one.
    minePrices_.assign(kMinesPerContinent, kInfinity);
    for (const MineFactorsEntity::Param& row : tables.mineFactorsEntity.Params) {
        if (row.prestige == 0 && row.number >= 0 && row.number < kMinesPerContinent) {
            minePrices_[static_cast<size_t>(row.number)] = row.cost;
        }
    }
}

// Mine is complete only in this source file, so the destructor that destroys the owned mines has
// to be defined here and not in the header.
PlaySimulation::~PlaySimulation() = default;

// Lets Run be called repeatedly with the same outcome. minePrices_ stays, as it depends only on
// the tables given to the constructor.
void PlaySimulation::Reset() {
    mines_.clear();
    saves_.clear();
    saves_.reserve(kMinesPerContinent);
    report_ = PlayReport{};
    idleIncome_ = 0.0;
    now_ = 0.0;
    cash_ = rules_.startingCash;
    continentBought_ = false;
}

void PlaySimulation::AddMine() {
    // The mine left behind earns its idle cash from now on; nothing in it changes any more.
    if (!mines_.empty()) {
        // Has to happen before the new mine is pushed, while Current() still means the old one.
        idleIncome_ += Current().model->ComputeIdleCash();
    }
    const auto position = static_cast<int32_t>(saves_.size());
    MineSavegame save;
    save.ContinentIndex = 0;
    save.MineIndex = position;
    save.ElevatorLevel = 1;
    save.GroundLevel = 1;
    // The length of CorridorLevel is the number of shafts on offer or open; an entry of 0 is on
    // offer, 1 or more is open. Shafts with no entry cannot be opened yet.
    save.CorridorLevel = {0};  // shaft 1, not bought yet
    // The save goes in before the model is built, so the model's lookup can find it from the
    // start.
    saves_.push_back(std::move(save));
    auto mine = std::make_unique<Mine>();
    mine->position = position;
    // The lookup indexes anew on every call, so a later push_back cannot leave it dangling.
    mine->model =
        std::make_unique<MineModel>(position, economy_, scales_, [this](int32_t p) -> MineSavegame* {
            return p >= 0 && static_cast<size_t>(p) < saves_.size() ? &saves_[static_cast<size_t>(p)]
                                                                    : nullptr;
        });
    mines_.push_back(std::move(mine));
}

// True once the elevator, the warehouse and at least one shaft have managers. This is the switch
// between a tapping player and automatic work, so it changes which shafts count in CurrentRates
// and which upgrades BestCandidate considers.
bool PlaySimulation::Managed(const Mine& mine) const {
    const MineModel& model = *mine.model;
    if (!model.Elevator().HasManager || !model.Warehouse().HasManager) {
        return false;
    }
    return std::any_of(mine.shafts.begin(), mine.shafts.end(),
                       [](const Mine::Shaft& s) { return s.managed; });
}

int32_t PlaySimulation::OpenShafts(const Mine& mine) const {
    return static_cast<int32_t>(mine.shafts.size());
}

// Recomputes the cached rates and next price from the model, leaving the managed flag alone. The
// shaft must already have its slot in mine.shafts, and the model must already hold the new level.
void PlaySimulation::RefreshShaft(Mine& mine, int32_t shaft) {
    CorridorModel* model = mine.model->GetCorridor(shaft);
    Mine::Shaft& cache = mine.shafts[static_cast<size_t>(shaft - 1)];
    cache.rate = CorridorProduction::RateOf(*model);
    if (model->IsMaxLevel()) {
        // Equal rates mean a gain of zero, and the negative cost makes BestCandidate skip the
        // shaft.
        cache.nextRate = cache.rate;
        cache.nextCost = -1.0;
    } else {
        cache.nextRate = CorridorProduction::RateOf(*model, 1);
        cache.nextCost = model->UpgradeCostStat().ValueAfterLevels(1);
    }
}

PlaySimulation::Rates PlaySimulation::CurrentRates(Mine& mine) const {
    Rates rates;
    // Until every area has a manager the player taps the shafts, so all of them produce.
    const bool tapping = !Managed(mine);
    // The hire that completes the set can lower this sum. With shafts of rate 10 and 8 and only
    // the first managed, the total is 18 while tapping and 10 afterwards.
    for (size_t i = 0; i < mine.shafts.size(); ++i) {
        if (tapping || mine.shafts[i].managed) {
            rates.shafts += mine.shafts[i].rate;
        }
    }
    rates.elevator = mine.model->ElevatorProductionSource().Rate();
    rates.warehouse = mine.model->WarehouseProductionSource().Rate();
    return rates;
}

double PlaySimulation::Income() {
    const Rates rates = CurrentRates(Current());
    // The slowest of the three areas limits the mine. Shafts 10, elevator 6, warehouse 8 and idle
    // income 2 give 6 + 2 = 8 per second.
    return MinRate(rates.shafts, MinRate(rates.elevator, rates.warehouse)) + idleIncome_;
}

// hireNumber is zero-based: the number of managers already hired in that area. Beyond the list the
// last price grows geometrically: with prices 100 and 500 and growth 3, hire 2 costs 1500 and hire
// 3 costs 4500. The list must hold at least one price.
double PlaySimulation::HirePrice(Area area, int32_t hireNumber) const {
    const bool shafts = area == Area::Shafts;
    const auto& prices = shafts ? rules_.shaftHirePrices : rules_.areaHirePrices;
    const double growth = shafts ? rules_.shaftHireGrowth : rules_.areaHireGrowth;
    const auto last = static_cast<int32_t>(prices.size()) - 1;
    if (hireNumber <= last) {
        return prices[static_cast<size_t>(std::max(0, hireNumber))];
    }
    return prices.back() * std::pow(growth, hireNumber - last);
}

// Finds the cheapest manager still wanted. On equal prices the earlier candidate stays, in the
// order shaft, elevator, warehouse. The outputs are written only when the result is true.
bool PlaySimulation::NextHire(Mine& mine, Area* area, int32_t* shaft, double* price) const {
    const MineSavegame& save = saves_[static_cast<size_t>(mine.position)];
    bool found = false;
    auto consider = [&](Area a, int32_t s, double p) {
        if (!found || p < *price) {
            found = true;
            *area = a;
            *shaft = s;
            *price = p;
        }
    };
    for (int32_t s = 1; s <= OpenShafts(mine); ++s) {
        if (!mine.shafts[static_cast<size_t>(s - 1)].managed) {
            consider(Area::Shafts, s, HirePrice(Area::Shafts, save.CorridorManagerOrder));
            // Shaft hires are priced by how many were made, not by shaft, so the lowest unmanaged
            // shaft stands for all of them.
            break;
        }
    }
    if (!mine.model->Elevator().HasManager) {
        consider(Area::Elevator, 0, HirePrice(Area::Elevator, save.ElevatorManagerOrder));
    }
    if (!mine.model->Warehouse().HasManager) {
        consider(Area::Warehouse, 0, HirePrice(Area::Warehouse, save.GroundManagerOrder));
    }
    return found;
}

// Records the manager in the save and sets the flags in the model and the cache. The caller has
// already taken the price from cash_.
void PlaySimulation::Hire(Mine& mine, Area area, int32_t shaft) {
    MineSavegame& save = saves_[static_cast<size_t>(mine.position)];
    ManagerSavegame manager;
    switch (area) {
        case Area::Shafts:
            // The increment also moves HirePrice to the next price. Order ids start at 0 and names
            // at 1, so the third hire has id 2 and is called #3.
            manager.OrderId = save.CorridorManagerOrder++;
            manager.Name = "Mine Shaft Manager #" + std::to_string(manager.OrderId + 1);
            save.CorridorManagerDictionary[manager.OrderId] = manager;
            save.SetCorridorManager(shaft, manager.OrderId);
            mine.model->GetCorridor(shaft)->HasManager = true;
            mine.shafts[static_cast<size_t>(shaft - 1)].managed = true;
            break;
        case Area::Elevator:
            manager.OrderId = save.ElevatorManagerOrder++;
            manager.Name = "Elevator Manager #" + std::to_string(manager.OrderId + 1);
            save.ElevatorManagerDictionary[manager.OrderId] = manager;
            save.ElevatorCurrentManager = manager.OrderId;
            mine.model->Elevator().HasManager = true;
            break;
        case Area::Warehouse:
            manager.OrderId = save.GroundManagerOrder++;
            manager.Name = "Warehouse Manager #" + std::to_string(manager.OrderId + 1);
            save.GroundManagerDictionary[manager.OrderId] = manager;
            save.GroundCurrentManager = manager.OrderId;
            mine.model->Warehouse().HasManager = true;
            break;
    }
    // Called on every hire, since Mark ignores a milestone that was already reached.
    Mark(PlayMilestone::FirstManager);
    if (mines_.size() == 1 && Managed(mine)) {
        Mark(PlayMilestone::AllAreasManaged);
    }
}

double PlaySimulation::GoalPrice() const {
    if (mines_.size() < static_cast<size_t>(kMinesPerContinent)) {
        // Positions are zero-based, so the number of mines owned is the index of the next one:
        // with one mine the price read is minePrices_[1].
        return minePrices_[mines_.size()];
    }
    return rules_.continentCost;
}

// Collects every upgrade possible now with the three area rates it would lead to, notes the
// cheapest price per rate in each area, and then scores the options by time. The save and models
// are changed during the trials but are back as they were on return. Returns false when no option
// raises the income.
bool PlaySimulation::BestCandidate(Mine& mine, double totalIncome, Candidate* best) {
    MineModel& model = *mine.model;
    MineSavegame& save = saves_[static_cast<size_t>(mine.position)];
    const Rates now = CurrentRates(mine);
    // Income of this mine alone, since upgrades affect nothing else. Saving up uses totalIncome,
    // which includes the idle cash.
    const double income = MinRate(now.shafts, MinRate(now.elevator, now.warehouse));
    const bool tapping = !Managed(mine);
    const int32_t open = OpenShafts(mine);
    // With no income yet, dividing by infinity drops the saving time from the score, and payback
    // alone decides.
    const double saving = totalIncome > 0.0 ? totalIncome : kInfinity;
    // Once the areas are managed a new shaft produces only with its own manager, so its hire counts in.
    const double shaftHire = tapping ? 0.0 : HirePrice(Area::Shafts, save.CorridorManagerOrder);

    std::vector<Option>& options = scratch_;
    options.clear();

    double shaftRatio = kInfinity;
    for (int32_t s = 1; s <= open; ++s) {
        const Mine::Shaft& cache = mine.shafts[static_cast<size_t>(s - 1)];
        // Skips shafts at their last level and, once the areas are managed, shafts without a
        // manager, because a level there would add no income.
        if (cache.nextCost < 0.0 || (!tapping && !cache.managed)) {
            continue;
        }
        const double gain = cache.nextRate - cache.rate;
        shaftRatio = std::min(shaftRatio, PricePerRate(cache.nextCost, gain));
        Rates after = now;
        after.shafts += gain;
        options.push_back({Kind::ShaftLevel, s, Area::Shafts, cache.nextCost, cache.nextCost, after});
    }

    // The next shaft: already in the column, or behind the barrier that closes the tier.
    const auto entries = static_cast<int32_t>(save.CorridorLevel.size());
    const int32_t next = open + 1;
    // With 5 shafts open and 5 entries, shaft 6 lies behind a barrier; after the dig there are 6
    // entries and it is a plain opening. With only shaft 1 open and one entry, neither case holds
    // and no new shaft is offered.
    CorridorModel* nextShaft =
        next <= entries || (open % kShaftsPerTier == 0 && open > 0) ? model.GetCorridor(next) : nullptr;
    // During a dig the entry is not there yet, so without this test the same barrier would be
    // offered again.
    if (nextShaft != nullptr && !mine.digging) {
        const bool behindBarrier = next > entries;
        // 5 open shafts give tier 0, 10 give tier 1. Below 5 the cast wraps to a huge number, but
        // tier is used only behind a barrier, where at least 5 shafts are open.
        const auto tier = static_cast<size_t>(open / kShaftsPerTier - 1);
        if (!behindBarrier || tier < rules_.barrierCosts.size()) {
            const double opening = nextShaft->UpgradeCostStat().Value();
            const double barrier = behindBarrier ? rules_.barrierCosts[tier] : 0.0;
            const double rate = CorridorProduction::RateOf(*nextShaft);
            // The elevator serves one shaft more.
            if (behindBarrier) {
                save.CorridorLevel.push_back(1);
            } else {
                save.CorridorLevel[static_cast<size_t>(next - 1)] = 1;
            }
            Rates after = now;
            after.shafts += rate;
            after.elevator = model.ElevatorProductionSource().Rate();
            // Takes back the trial entry; left in place, it would show a shaft that was never
            // bought.
            if (behindBarrier) {
                save.CorridorLevel.pop_back();
            } else {
                save.CorridorLevel[static_cast<size_t>(next - 1)] = 0;
            }
            // The full cost of getting the shaft to work, used for payback. The option's price is
            // only what is paid at once: with barrier 1000, opening 200 and hire 50, the cost is
            // 1250 and the price 1000.
            const double cost = barrier + opening + shaftHire;
            // A new shaft is a single step: it prices the shafts' rise only while no level can be bought.
            if (!std::isfinite(shaftRatio)) {
                shaftRatio = PricePerRate(cost, rate);
            }
            options.push_back({behindBarrier ? Kind::Barrier : Kind::OpenShaft, next, Area::Shafts,
                               behindBarrier ? barrier : opening, cost, after});
        }
    }

    double elevatorRatio = kInfinity;
    if (!model.Elevator().IsMaxLevel()) {
        const double price = model.Elevator().UpgradeCostStat().ValueAfterLevels(1);
        // The rate one level up is read by raising the level in place; it must be lowered again
        // before anything else uses the model. The warehouse below is handled the same way.
        ++model.Elevator().Level;
        Rates after = now;
        after.elevator = model.ElevatorProductionSource().Rate();
        --model.Elevator().Level;
        elevatorRatio = PricePerRate(price, after.elevator - now.elevator);
        options.push_back({Kind::ElevatorLevel, 0, Area::Elevator, price, price, after});
    }
    double warehouseRatio = kInfinity;
    if (!model.Warehouse().IsMaxLevel()) {
        const double price = model.Warehouse().UpgradeCostStat().ValueAfterLevels(1);
        ++model.Warehouse().Level;
        Rates after = now;
        after.warehouse = model.WarehouseProductionSource().Rate();
        --model.Warehouse().Level;
        warehouseRatio = PricePerRate(price, after.warehouse - now.warehouse);
        options.push_back({Kind::WarehouseLevel, 0, Area::Warehouse, price, price, after});
    }

    bool found = false;
    for (const Option& option : options) {
        if (!(option.price > 0.0) || !std::isfinite(option.price)) {
            continue;
        }
        // The purchase lifts the income to its own area's new rate once the other areas follow; what
        // they need to follow is priced at their current price per rate. An area that cannot rise any
        // more caps the target.
        const std::array<std::pair<double, double>, 3> areas{{
            {option.after.shafts, shaftRatio},
            {option.after.elevator, elevatorRatio},
            {option.after.warehouse, warehouseRatio},
        }};
        // Uses the Area value as an index, so the array above must keep the enumeration's order:
        // shafts, elevator, warehouse.
        const auto own = static_cast<size_t>(option.area);
        double target = areas[own].first;
        for (size_t a = 0; a < areas.size(); ++a) {
            if (a != own && !std::isfinite(areas[a].second)) {
                target = std::min(target, areas[a].first);
            }
        }
        // Say shafts go from 10 to 15, the elevator is at 10 for 20 per rate and the warehouse at
        // 12 for 30. The companions cost 5 * 20 + 3 * 30 = 190. An area with an infinite ratio has
        // already capped the target, so it is never below it here.
        double companions = 0.0;
        for (size_t a = 0; a < areas.size(); ++a) {
            if (a != own && areas[a].first < target) {
                companions += (target - areas[a].first) * areas[a].second;
            }
        }
        const double gain = target - income;
        if (!(gain > 0.0) || !std::isfinite(companions)) {
            continue;
        }
        // Saving up for it, then earning it back: a pricey step far ahead loses to a cheap one now.
        const double payback = (option.cost + companions) / gain;
        // Continuing that example with a shaft price of 60 and a total income of 10: payback is
        // (60 + 190) / 5 = 50 seconds, saving takes 6, and the score is 56. The lowest score wins;
        // on a tie the option listed first stays.
        const double score = payback + option.price / saving;
        if (!found || score < best->score) {
            found = true;
            *best = {option.kind, option.shaft, option.price, payback, score};
        }
    }
    return found;
}

// Opens the shaft in save, model and cache; Buy has already paid. It must be the one right after
// the last open shaft, so that the resize adds exactly one slot, unmanaged at first.
void PlaySimulation::OpenShaft(Mine& mine, int32_t shaft) {
    MineSavegame& save = saves_[static_cast<size_t>(mine.position)];
    save.CorridorLevel[static_cast<size_t>(shaft - 1)] = 1;
    mine.model->GetCorridor(shaft)->Level = 1;
    mine.model->GetCorridor(shaft)->IsOpen = true;
    mine.shafts.resize(static_cast<size_t>(shaft));
    RefreshShaft(mine, shaft);
    // The column adds the next shaft at once except at a tier boundary, where the barrier comes first;
    // the second shaft appears only when the first reaches level 10.
    const auto entries = static_cast<int32_t>(save.CorridorLevel.size());
    // Opening shaft 3 with 3 entries adds shaft 4 to the column. Opening shaft 5 adds nothing; the
    // entry for shaft 6 comes from FinishDig.
    if (shaft >= 2 && shaft % kShaftsPerTier != 0 && entries == shaft && mine.model->GetCorridor(shaft + 1)) {
        save.CorridorLevel.push_back(0);
    }
    if (mine.position == 0) {
        switch (shaft) {
            case 2:
                Mark(PlayMilestone::SecondShaft);
                break;
            case 5:
                Mark(PlayMilestone::FifthShaft);
                break;
            case 6:
                Mark(PlayMilestone::SixthShaft);
                break;
            case 10:
                Mark(PlayMilestone::TenthShaft);
                break;
            default:
                break;
        }
    }
}

void PlaySimulation::Buy(Mine& mine, const Candidate& candidate) {
    MineSavegame& save = saves_[static_cast<size_t>(mine.position)];
    MineModel& model = *mine.model;
    // Takes the price due now, not the full cost. The opening and the hire that BestCandidate
    // counted in are paid later as purchases of their own. The caller checks that cash_ suffices.
    cash_ -= candidate.price;
    ++report_.purchases;
    switch (candidate.kind) {
        case Kind::ShaftLevel: {
            CorridorModel* shaft = model.GetCorridor(candidate.shaft);
            ++shaft->Level;
            save.CorridorLevel[static_cast<size_t>(candidate.shaft - 1)] = shaft->Level;
            RefreshShaft(mine, candidate.shaft);
            // Shaft 2 comes on offer at level 10 of shaft 1. The size test keeps later levels from
            // adding a second entry.
            if (candidate.shaft == 1 && shaft->Level > 9 && save.CorridorLevel.size() == 1) {
                save.CorridorLevel.push_back(0);
            }
            break;
        }
        case Kind::OpenShaft:
            OpenShaft(mine, candidate.shaft);
            break;
        case Kind::Barrier: {
            // Read before the count goes up, so the first barrier uses index 0. barrierHours must
            // be at least as long as barrierCosts, the only length BestCandidate checks.
            const auto tier = static_cast<size_t>(mine.barriersPaid);
            mine.digging = true;
            // Hours become seconds: 2 hours end the dig 7200 seconds from now.
            mine.digEnd = now_ + rules_.barrierHours[tier] * 3600.0;
            ++mine.barriersPaid;
            if (mine.position == 0 && tier == 0) {
                Mark(PlayMilestone::FirstBarrierPaid);
            }
            break;
        }
        case Kind::ElevatorLevel:
            ++model.Elevator().Level;
            save.ElevatorLevel = model.Elevator().Level;
            break;
        case Kind::WarehouseLevel:
            ++model.Warehouse().Level;
            save.GroundLevel = model.Warehouse().Level;
            break;
    }
}

void PlaySimulation::FinishDig(Mine& mine) {
    mine.digging = false;
    // The new shaft is now on offer at level 0 and still has to be bought through OpenShaft.
    saves_[static_cast<size_t>(mine.position)].CorridorLevel.push_back(0);
    if (mine.position == 0 && mine.barriersPaid == 1) {
        Mark(PlayMilestone::FirstBarrierDone);
    }
}

// Keeps the first occurrence only, with the income after the change that caused it. Income reads
// the current mine, so one must exist.
void PlaySimulation::Mark(PlayMilestone milestone) {
    PlayMilestoneRecord& record = report_.milestones[static_cast<size_t>(milestone)];
    if (!record.reached) {
        record.reached = true;
        record.seconds = now_;
        record.income = Income();
    }
}

// Purchases take no simulated time: the clock moves only in the waiting step at the end of the
// loop. The run ends when the second continent is bought, at the time or purchase limit, or when
// the player is stuck.
PlayReport PlaySimulation::Run() {
    Reset();
    AddMine();
    static constexpr std::array<PlayMilestone, 4> kMineMilestones{
        PlayMilestone::GoldMine, PlayMilestone::ThirdMine, PlayMilestone::FourthMine,
        PlayMilestone::FifthMine};

    while (!continentBought_ && now_ < options_.maxSeconds && report_.purchases < options_.maxPurchases) {
        Mine& mine = Current();
        if (mine.digging && now_ >= mine.digEnd) {
            // Done before the candidates are ranked, so the uncovered shaft can be bought in this
            // same pass.
            FinishDig(mine);
        }
        const double income = Income();

        Area hireArea = Area::Shafts;
        int32_t hireShaft = 0;
        double hirePrice = 0.0;
        const bool hireDue = NextHire(mine, &hireArea, &hireShaft, &hirePrice);
        // An affordable manager is hired at once, ahead of mines and upgrades.
        if (hireDue && cash_ >= hirePrice) {
            cash_ -= hirePrice;
            ++report_.purchases;
            Hire(mine, hireArea, hireShaft);
            continue;
        }

        const double goal = GoalPrice();
        if (cash_ >= goal) {
            cash_ -= goal;
            ++report_.purchases;
            if (mines_.size() < static_cast<size_t>(kMinesPerContinent)) {
                AddMine();
                // After AddMine there are 2 to 5 mines, which map to entries 0 to 3.
                Mark(kMineMilestones[mines_.size() - 2]);
            } else {
                continentBought_ = true;
                Mark(PlayMilestone::SecondContinent);
            }
            // Start over, because mine still refers to the mine just left.
            continue;
        }

        Candidate best;
        const bool hasBest = BestCandidate(mine, income, &best);
        double target = 0.0;
        // The first-mine tutorial points at the first manager once shaft 1 has its first upgrade, and a
        // new player follows it.
        const bool tutorialHire = options_.followTutorial && mines_.size() == 1 && hireArea == Area::Shafts &&
                                  saves_[0].CorridorManagerOrder == 0 &&
                                  mine.model->GetCorridor(1)->Level > 1;
        // Saves for a manager only when it is near enough: with hireSaveSeconds at 300 and an
        // income of 4, up to a price of 1200. The tutorial hire ignores that limit.
        if (hireDue && (tutorialHire || hirePrice <= options_.hireSaveSeconds * income)) {
            target = hirePrice;
        } else if (!hasBest || (goal - cash_) / income <= best.score) {
            // The goal wins when saving for it takes no longer than the best upgrade's score.
            // Missing 600 at income 10 takes 60 seconds, so a score of 56 is bought first and one
            // of 75 is not. With zero income the quotient is infinite, which lets the starting
            // cash buy the first shaft.
            target = goal;
        } else if (cash_ >= best.price) {
            Buy(mine, best);
            continue;
        } else {
            target = best.price;
        }

        if (!(income > 0.0) || !std::isfinite(target)) {
            break;  // nothing earns and nothing is affordable: the tables leave the player stuck
        }
        // Always positive, because each target left at this point costs more than the cash in
        // hand.
        double wait = (target - cash_) / income;
        bool reachesTarget = true;
        if (mine.digging && now_ + wait >= mine.digEnd) {
            // Stops at the end of the dig, since the new shaft may change the best choice. The
            // next pass picks a target afresh with the cash earned so far.
            wait = mine.digEnd - now_;
            reachesTarget = false;
        }
        if (now_ + wait > options_.maxSeconds) {
            now_ = options_.maxSeconds;
            break;
        }
        cash_ += income * wait;
        if (reachesTarget) {
            now_ += wait;
            cash_ = std::max(cash_, target);  // no rounding shortfall may stall the purchase
        } else {
            // Set to digEnd exactly: adding the wait could round to just below it, and the dig
            // would not count as finished.
            now_ = mine.digEnd;
        }
    }
    report_.endSeconds = now_;
    return report_;
}

// Maps a resource path to a file: "Data/Name" and "Name" both read <folder>/Name.csv. A file that
// cannot be opened is passed on as nullopt, and LoadDesignTables decides what that means.
bool LoadDesignTablesFromFolder(const std::string& folder, DesignTables& tables, std::string* error) {
    const ResourceTextLoader loader = [&folder](std::string_view path) -> std::optional<std::string> {
        const std::string_view prefix = "Data/";
        const std::string_view name = path.substr(path.starts_with(prefix) ? prefix.size() : 0);
        // Binary mode hands over the bytes unchanged, without line-end translation.
        std::ifstream in(folder + "/" + std::string(name) + ".csv", std::ios::binary);
        if (!in) {
            return std::nullopt;
        }
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    return LoadDesignTables(tables, loader, error);
}

// Each unit is kept until two of the next are reached: 119 prints "119 s", 120 prints "2.0 min",
// 7200 prints "2.0 h" and 172800 prints "2.0 d".
std::string FormatPlayTime(double seconds) {
    char text[32];
    if (seconds < 120.0) {
        std::snprintf(text, sizeof text, "%.0f s", seconds);
    } else if (seconds < 2.0 * 3600.0) {
        std::snprintf(text, sizeof text, "%.1f min", seconds / 60.0);
    } else if (seconds < 2.0 * 86400.0) {
        std::snprintf(text, sizeof text, "%.1f h", seconds / 3600.0);
    } else {
        std::snprintf(text, sizeof text, "%.1f d", seconds / 86400.0);
    }
    return text;
}

}  // namespace deadrock::balance
