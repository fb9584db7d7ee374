/*
 * Feeds the savegame, the clock's current ticks and the research bonuses to BoostLedger, which
 * does the booking and timing. The current multiplier is built here from state_, which Step
 * refreshes, so between two steps a boost that has just run out or been added is not yet seen in
 * it. The permanent doubling is read straight from the savegame and takes effect at once.
 */
#include "rewards/boosts/IncomeBoostManager.h"

#include "core/data/DataManager.h"
#include "core/data/format/DoubleChecks.h"
#include "engine/time/Clock.h"

namespace deadrock {

namespace {

int64_t Now() {
    return engine::Clock::Current().NowTicks();
}

}  // namespace

int64_t IncomeBoostManager::GetShortestBoostRemaining() const {
    return ShortestBoostRemaining(DataManager::Instance().savegame, Now());
}

void IncomeBoostManager::AccrueBoostedIdleCash(bool perFrame) {
    BoostLedger::AccrueBoostedIdleCash(DataManager::Instance().savegame, Now(), perFrame,
                                       GetPermanentIncomeFactor());
}

bool IncomeBoostManager::IsIncomeBoosted() const {
    return DoubleChecks::IsPositive(GetIncomeMultiplier() - 1.0);
}

void IncomeBoostManager::AddAdBoost(int32_t mineIndex) {
    BoostLedger::AddAdBoost(DataManager::Instance().savegame, mineIndex, Now(), research);
}

double IncomeBoostManager::GetPermanentIncomeFactor() const {
    return DataManager::Instance().savegame.isHavex2Income ? 2.0 : 1.0;
}

// The factors multiply instead of adding up: an ad boost of 2, a shop factor of 3 and the
// permanent doubling give 2 x 3 x 2 = 12.
double IncomeBoostManager::GetIncomeMultiplier() const {
    return AdBoostMultiplier() * state_.shopBoostFactor * GetPermanentIncomeFactor();
}

double IncomeBoostManager::AdBoostMultiplier() const {
    return state_.adBoostActive ? BoostLedger::AdBoostMultiplier(research) : 1.0;
}

int64_t IncomeBoostManager::GetAdBoostEndTime() const {
    const MineSavegame* mine = DataManager::Instance().CurrentMine();
    return mine != nullptr ? mine->MineBoostx2EndTime : 0;
}

void IncomeBoostManager::SetAdBoostEndTime(int64_t ticks) {
    if (MineSavegame* mine = DataManager::Instance().CurrentMine()) {
        mine->MineBoostx2EndTime = ticks;
    }
}

void IncomeBoostManager::Step() {
    // Booking comes first, so an ending boost is booked in the frame that clears it.
    AccrueBoostedIdleCash(true);
    BoostLedger::StepFrame(DataManager::Instance().savegame, Now(), state_);
}

void IncomeBoostManager::Update() {
    GameBehaviour::Update();
    Step();
}

}  // namespace deadrock
