#pragma once

#include <cstdint>

#include "mine/scene/MineSceneBehaviour.h"

namespace deadrock {

// The rock barrier below the last shaft of a tier, as a stand-in until its dig and purchase exist: the
// column configures and places it, it logs the barrier and stays hidden, so the mine ends at the tier.
class MileStoneBarrier : public MineSceneBehaviour {
public:
    // Dig time in hours and cash price of the barrier after the current shaft count.
    void Configure(int32_t hours, double cashCost);
    int32_t Hours() const { return hours_; }
    double Cost() const { return cost_; }
    bool IsConfigured() const { return configured_; }
    // 0 locked (the stand-in never digs).
    int32_t GetUnlockState() const { return 0; }

private:
    int32_t hours_ = 0;
    double cost_ = 0.0;
    bool configured_ = false;
};

}  // namespace deadrock
