#pragma once

#include <cstdint>

namespace deadrock {

// The income boosts of the current mine: the video boost and the running item boosts.
class IIncomeBoostService {
public:
    virtual ~IIncomeBoostService() = default;

    // The smaller of the video-boost and item-boost remaining times that are not 0, in ticks; 0 when
    // neither runs. Computed from the savegame at the time of the call, so a boost just bought counts.
    virtual int64_t GetShortestBoostRemaining() const = 0;
    // The factor every delivery of the current mine is paid with (1 while nothing boosts it).
    virtual double IncomeMultiplier() const = 0;
    // Books the extra idle cash earned under boosts since the last visit into the current mine's
    // IdleBonusCashGain.
    virtual void AccrueBoostedIdleCash(bool includeCurrentBoost) = 0;
    // One more video-boost duration on the mine at that index of the savegame's mine list, capped.
    virtual void AddAdBoost(int32_t mineIndex) = 0;
};

}  // namespace deadrock
