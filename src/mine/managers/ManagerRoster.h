#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/data/Enums.h"
#include "core/data/save/ManagerSavegame.h"

namespace engine {
class Random;
}  // namespace engine

namespace deadrock {

struct MineSavegame;

// The hired managers of one area of a mine, as the savegame keeps them: the records by order id, the hire
// counter and the seat assignments. Prices, new records and the repair of a damaged savegame live here so
// that the managers dialog, the sell dialog and the tests read the same rules.
class ManagerRoster {
public:
    // Keys a hire counter of 0 is rebuilt from (a savegame this game never writes).
    static constexpr int32_t kRenumberedKeys = 50;

    ManagerRoster(MineSavegame& mine, AreaKind area) : mine_(mine), area_(area) {}

    AreaKind Area() const { return area_; }
    std::map<int32_t, ManagerSavegame>& Records();
    int32_t& HireCounter();
    // The order id the next hire gets: the counter, or above every stored key when the counter fell
    // behind them (a hire never overwrites a manager).
    int32_t NextOrderId();

    // Price of the hire with order id n, less the research discount in percent (kept at 0 or above).
    static double HirePrice(AreaKind area, int32_t n, double discountPercent);
    // The manager type id of hire n: the area's fixed first ten, then rolled from the area's effect kinds.
    static int32_t ManagerIdFor(AreaKind area, int32_t n, engine::Random& random);
    // "Mine Shaft Manager #3" for order id 2.
    static std::string ManagerName(AreaKind area, int32_t orderId);

    // Makes and stores the record of the next hire and counts it; returns its order id.
    int32_t Hire(engine::Random& random);
    // Deletes a sold record and clears every seat that names it; the counter stays.
    void Remove(int32_t orderId);
    // Drops records without a name (clearing only the seats that name them) and renumbers records kept
    // with a counter of 0 (keys 0..49 in key order to 0, 1, ...; the seats follow).
    void Repair();

    // Whether a seat of this area names the order id; for shafts, which shaft (0 = none).
    bool IsAssigned(int32_t orderId) const;
    int32_t ShaftOf(int32_t orderId) const;

private:
    void ClearSeatsOf(int32_t orderId);
    void MoveSeats(int32_t from, int32_t to);

    MineSavegame& mine_;
    AreaKind area_;
};

}  // namespace deadrock
