#pragma once

#include <cstdint>
#include <functional>

namespace deadrock {

// The idle-cash dialog as the mine scene offers the cash earned while away: seconds away, the cash of
// those seconds (with an earlier offer left unpaid) and the boosted extra. `paid` runs once the player
// took the cash (the offer kept in the mine's PendingIdleCash is cleared then, so an offer that is not
// paid is made again).
class IIdleCashOffer {
public:
    virtual ~IIdleCashOffer() = default;
    virtual void ShowIdleCash(int64_t seconds, double cash, double bonus, std::function<void()> paid) = 0;
};

}  // namespace deadrock
