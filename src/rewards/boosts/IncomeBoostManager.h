#pragma once

#include <cstdint>
#include <map>

#include "core/controller/GameBehaviour.h"
#include "core/services/IIncomeBoostService.h"
#include "rewards/boosts/BoostLedger.h"

namespace deadrock {

// The income multiplier of every delivery and the three kinds of boost behind it: the current mine's
// video boost, the global item boosts and the permanent double income. A service child of the game
// controller; each frame it books the boosted idle cash of a return and refreshes the boost state. All
// that lasts is in the savegame.
class IncomeBoostManager : public GameBehaviour, public IIncomeBoostService {
public:
    // The research bonuses; all 0 until the laboratory provides its totals.
    BoostLedger::Research research;

    int64_t GetShortestBoostRemaining() const override;
    double IncomeMultiplier() const override { return GetIncomeMultiplier(); }
    void AccrueBoostedIdleCash(bool perFrame) override;
    bool IsIncomeBoosted() const override;
    void AddAdBoost(int32_t mineIndex) override;
    double GetAdBoostDuration() const override { return BoostLedger::AdBoostDuration(research); }
    double GetMaxAdBoostDuration() const override { return BoostLedger::MaxAdBoostDuration(research); }
    int64_t AdBoostRemainingTicks() const override { return state_.adBoostRemainingTicks; }
    const std::map<double, int64_t>& ShopBoostRemaining() const override { return state_.shopBoostRemaining; }
    double GetPermanentIncomeFactor() const override;

    double GetIncomeMultiplier() const;
    double AdBoostMultiplier() const;
    bool AdBoostActive() const { return state_.adBoostActive; }
    double ShopBoostFactor() const { return state_.shopBoostFactor; }
    int64_t ShopBoostShortestRemainingTicks() const { return state_.shopBoostShortestRemainingTicks; }
    int64_t GetAdBoostEndTime() const;
    void SetAdBoostEndTime(int64_t ticks);

    // The frame's work, also run by the per-frame update.
    void Step();

protected:
    void Update() override;

private:
    BoostLedger::FrameState state_;
};

}  // namespace deadrock
