/*
 * Works directly on the mine's savegame: Records and HireCounter return references to the area's
 * own dictionary and counter, so hiring, removing and repairing change the save itself. The
 * warehouse and the elevator keep one seat as a single order id, with -1 for vacant, while the
 * shafts keep a map from shaft number to order id, where a vacant shaft has no entry. Hire takes
 * its id from NextOrderId, stores the record under it and moves the counter past it. Removing and
 * repairing records also edits the seats, so that they do not go on naming an id that was dropped.
 */
#include "mine/managers/ManagerRoster.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/data/save/MineSavegame.h"
#include "engine/time/Random.h"
#include "mine/managers/ManagerSkillClock.h"
#include "mine/scene/AreaKindTables.h"
#include "mine/scene/BalanceTables.h"
#include "ui/style/GameTexts.h"

namespace deadrock {

namespace {

constexpr double kShaftGrowth = 4.5;
constexpr double kOtherGrowth = 8.0;
constexpr float kJuniorRoll = 0.45f;
constexpr float kSeniorRoll = 0.8f;

}  // namespace

std::map<int32_t, ManagerSavegame>& ManagerRoster::Records() {
    switch (area_) {
        case AreaKind::Warehouse:
            return mine_.GroundManagerDictionary;
        case AreaKind::Elevator:
            return mine_.ElevatorManagerDictionary;
        case AreaKind::MineShaft:
            break;
    }
    return mine_.CorridorManagerDictionary;
}

int32_t& ManagerRoster::HireCounter() {
    switch (area_) {
        case AreaKind::Warehouse:
            return mine_.GroundManagerOrder;
        case AreaKind::Elevator:
            return mine_.ElevatorManagerOrder;
        case AreaKind::MineShaft:
            break;
    }
    return mine_.CorridorManagerOrder;
}

int32_t ManagerRoster::NextOrderId() {
    const auto& records = Records();
    const int32_t counter = std::max(HireCounter(), 0);
    // The map is sorted, so rbegin holds the highest key. With a counter of 2 and keys up to 4 the
    // next id is 5; with no records a counter of 2 gives 2, and a negative counter counts as 0.
    return records.empty() ? counter : std::max(counter, records.rbegin()->first + 1);
}

double ManagerRoster::HirePrice(AreaKind area, int32_t n, double discountPercent) {
    const auto& prices = area == AreaKind::MineShaft   ? BalanceTables::ShaftHirePrices
                         : area == AreaKind::Warehouse ? BalanceTables::WarehouseHirePrices
                                                       : BalanceTables::ElevatorHirePrices;
    const double growth = area == AreaKind::MineShaft ? kShaftGrowth : kOtherGrowth;
    const int32_t index = std::max(n, 0);
    // Past the table the last price grows by a power counted from index 4: after a table of five
    // prices, shaft hire 5 costs the last price times 4.5 and hire 6 that price times 20.25. A
    // negative n takes the first price.
    const double base = index < static_cast<int32_t>(prices.size())
                            ? prices[static_cast<size_t>(index)]
                            : prices.back() * std::pow(growth, static_cast<double>(index - 4));
    return base * ManagerSkillClock::ReductionFactor(discountPercent);
}

int32_t ManagerRoster::ManagerIdFor(AreaKind area, int32_t n, engine::Random& random) {
    const auto& first = area == AreaKind::MineShaft   ? BalanceTables::FirstShaftHires
                        : area == AreaKind::Warehouse ? BalanceTables::FirstWarehouseHires
                                                      : BalanceTables::FirstElevatorHires;
    if (n >= 0 && n < static_cast<int32_t>(first.size())) {
        return first[static_cast<size_t>(n)];
    }
    const std::vector<int32_t> kinds = AreaKindTables::EffectKinds(area);
    // The effect kind is drawn before the grade, so swapping the two draws would change the result
    // for a given random sequence. The area must have at least one effect kind, as the list is
    // indexed directly.
    const int32_t kind = kinds[static_cast<size_t>(random.Range(0, static_cast<int>(kinds.size())))];
    const float roll = random.Range(0.0f, 1.0f);
    // Each kind owns three consecutive ids: kind 2 gives 3 for a roll up to 0.45, 4 up to 0.8 and
    // 5 above that.
    return roll <= kJuniorRoll ? 3 * kind - 3 : roll <= kSeniorRoll ? 3 * kind - 2 : 3 * kind - 1;
}

std::string ManagerRoster::ManagerName(AreaKind area, int32_t orderId) {
    const auto& titles = GameTexts::ManagerTitles();
    // An area value of 1 picks the first title. A value past the list is clamped to the last
    // title, so the index stays valid as long as there is a title at all.
    const size_t index = std::clamp(static_cast<size_t>(area) - 1, size_t{0}, titles.size() - 1);
    return titles[index] + " #" + std::to_string(orderId + 1);
}

int32_t ManagerRoster::Hire(engine::Random& random) {
    const int32_t order = NextOrderId();
    ManagerSavegame record;
    record.ManagerId = ManagerIdFor(area_, order, random);
    record.OrderId = order;
    record.Name = ManagerName(area_, order);
    record.HireTime = 0;
    Records()[order] = record;
    // Set from the id used instead of being incremented, so a counter that had fallen behind the
    // keys catches up with this hire.
    HireCounter() = order + 1;
    return order;
}

void ManagerRoster::Remove(int32_t orderId) {
    Records().erase(orderId);
    // Works by id alone, so seats naming the id are cleared even if the record was already gone.
    ClearSeatsOf(orderId);
}

bool ManagerRoster::IsAssigned(int32_t orderId) const {
    switch (area_) {
        case AreaKind::Warehouse:
            return mine_.GroundCurrentManager == orderId;
        case AreaKind::Elevator:
            return mine_.ElevatorCurrentManager == orderId;
        case AreaKind::MineShaft:
            break;
    }
    return ShaftOf(orderId) != 0;
}

// Searches the seats by value, because the map leads from shaft to manager and not back; 0 can
// mean none because shaft numbers start at 1.
int32_t ManagerRoster::ShaftOf(int32_t orderId) const {
    for (const auto& [shaft, order] : mine_.CorridorCurrentManager) {
        if (order == orderId) {
            return shaft;
        }
    }
    return 0;
}

void ManagerRoster::ClearSeatsOf(int32_t orderId) {
    switch (area_) {
        case AreaKind::Warehouse:
            if (mine_.GroundCurrentManager == orderId) {
                mine_.GroundCurrentManager = -1;
            }
            return;
        case AreaKind::Elevator:
            if (mine_.ElevatorCurrentManager == orderId) {
                mine_.ElevatorCurrentManager = -1;
            }
            return;
        case AreaKind::MineShaft:
            break;
    }
    std::erase_if(mine_.CorridorCurrentManager,
                  [orderId](const auto& seat) { return seat.second == orderId; });
}

void ManagerRoster::MoveSeats(int32_t from, int32_t to) {
    switch (area_) {
        case AreaKind::Warehouse:
            if (mine_.GroundCurrentManager == from) {
                mine_.GroundCurrentManager = to;
            }
            return;
        case AreaKind::Elevator:
            if (mine_.ElevatorCurrentManager == from) {
                mine_.ElevatorCurrentManager = to;
            }
            return;
        case AreaKind::MineShaft:
            break;
    }
    for (auto& seat : mine_.CorridorCurrentManager) {
        if (seat.second == from) {
            seat.second = to;
        }
    }
}

void ManagerRoster::Repair() {
    auto& records = Records();
    const int32_t counter = HireCounter();
    for (auto it = records.begin(); it != records.end();) {
        // A nameless record whose key is at or above the counter stays. The key is copied before
        // the erase, which destroys the element the iterator refers to.
        if (it->first < counter && it->second.Name.empty()) {
            const int32_t key = it->first;
            it = records.erase(it);
            ClearSeatsOf(key);
        } else {
            ++it;
        }
    }
    if (counter != 0 || records.empty()) {
        return;
    }
    // A counter of 0 beside records: the records of keys 0..49 move to 0, 1, ... in key order; the seats
    // move with them (two passes through negative keys, so that no seat is moved twice).
    std::map<int32_t, ManagerSavegame> renumbered;
    int32_t next = 0;
    std::vector<std::pair<int32_t, int32_t>> moves;
    for (auto& [key, record] : records) {
        if (key < 0 || key >= kRenumberedKeys) {
            continue;
        }
        moves.emplace_back(key, next);
        record.OrderId = next;
        renumbered[next] = record;
        ++next;
    }
    // Keys 3 and 5 give the moves 3 to 0 and 5 to 1: a seat naming 5 holds -1001 after the first
    // pass and 1 after the second.
    for (const auto& [from, to] : moves) {
        MoveSeats(from, -1000 - to);
    }
    for (const auto& [from, to] : moves) {
        MoveSeats(-1000 - to, to);
    }
    // Records outside 0..49 keep their keys. They cannot collide with the new ones, since at most
    // 50 records are renumbered and their new keys stay below 50.
    for (auto& [key, record] : records) {
        if (key < 0 || key >= kRenumberedKeys) {
            renumbered[key] = record;
        }
    }
    records = std::move(renumbered);
    // NextOrderId reads the dictionary, so this has to follow the assignment. With new keys 0 and
    // 1 and a kept key 60 the counter becomes 61.
    HireCounter() = std::max(next, NextOrderId());
}

}  // namespace deadrock
