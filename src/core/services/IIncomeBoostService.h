#pragma once

#include <cstdint>
#include <map>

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

    // What the warehouse, the HUD and the boost dialogs read. The defaults suit a service without boosts.
    virtual bool IsIncomeBoosted() const { return IncomeMultiplier() > 1.0; }
    // Adds one video boost to the mine at that index of the savegame's mine list.
    virtual void AddAdBoost(int32_t) {}
    // Seconds one video adds, and how far ahead of now the video boost may reach.
    virtual double GetAdBoostDuration() const { return 0.0; }
    virtual double GetMaxAdBoostDuration() const { return 0.0; }
    // Ticks left of the current mine's video boost as of the last frame; 0 = none.
    virtual int64_t AdBoostRemainingTicks() const { return 0; }
    // Factor -> ticks left of each running item boost, as of the last frame.
    virtual const std::map<double, int64_t>& ShopBoostRemaining() const {
        static const std::map<double, int64_t> kNone;
        return kNone;
    }
    virtual double GetPermanentIncomeFactor() const { return 1.0; }
};

}  // namespace deadrock
