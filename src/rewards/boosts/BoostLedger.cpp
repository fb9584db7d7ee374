/*
 * Works out the income boosts directly on the savegame, with the current time passed in by the
 * caller. AddAdBoost writes a mine's video start and end, StepFrame turns the stored ends into
 * remaining times and drops ended ones, and AccrueBoostedIdleCash converts the boosted seconds
 * since the last visit into bonus cash. Accrual in a frame has to come before StepFrame, because
 * the step erases the very times that accrual reads.
 */
#include "rewards/boosts/BoostLedger.h"

#include <algorithm>
#include <cmath>

#include "core/data/save/SavegameData.h"
#include "engine/io/Log.h"
#include "engine/time/Clock.h"

namespace deadrock {

namespace {

double Seconds(int64_t ticks) {
    return static_cast<double>(ticks) / static_cast<double>(engine::kTicksPerSecond);
}

MineSavegame* CurrentMineOf(SavegameData& save) {
    const int32_t current = save.currentMine;
    if (current < 0 || static_cast<size_t>(current) >= save.mines.size()) {
        return nullptr;
    }
    return &save.mines[static_cast<size_t>(current)];
}

// Drops the fraction before converting, so 14399.9991808 s becomes 14399 s, or 143,990,000,000
// ticks.
int64_t WholeSecondsTicks(double seconds) {
    return static_cast<int64_t>(std::trunc(seconds)) * engine::kTicksPerSecond;
}

}  // namespace

double BoostLedger::AdBoostDuration(const Research& research) {
    return (1.0 + research.adBoostDurationBonus / 100.0) * kAdBoostSeconds;
}

double BoostLedger::MaxAdBoostDuration(const Research& research) {
    return (1.0 + research.maxAdBoostDurationBonus / 100.0) * kMaxAdBoostSeconds;
}

// The start is set just for a fresh boost. An extension leaves it alone, so seconds already
// running still count as boosted when idle cash is booked.
void BoostLedger::AddAdBoost(SavegameData& save, int32_t mineIndex, int64_t now, const Research& research) {
    if (mineIndex < 0 || static_cast<size_t>(mineIndex) >= save.mines.size()) {
        engine::LogWarning("video boost for mine {} refused: no such mine", mineIndex);
        return;
    }
    MineSavegame& mine = save.mines[static_cast<size_t>(mineIndex)];
    int64_t from = mine.MineBoostx2EndTime;
    if (from <= now) {
        // None running (or one that ran out while another mine was current): a fresh boost from now.
        from = now;
        mine.MineBoostx2StartTime = now;
    }
    const int64_t extended = from + WholeSecondsTicks(AdBoostDuration(research));
    // The cap is measured from now, not from the start. Without research, eight videos in a row
    // store 8 * 14399 = 115192 s, and a ninth is cut to 115199 s.
    const int64_t cap = now + WholeSecondsTicks(MaxAdBoostDuration(research));
    mine.MineBoostx2EndTime = std::min(extended, cap);
}

void BoostLedger::StepFrame(SavegameData& save, int64_t now, FrameState& state) {
    state.adBoostActive = false;
    state.adBoostRemainingTicks = 0;
    if (MineSavegame* mine = CurrentMineOf(save); mine != nullptr && mine->MineBoostx2EndTime != 0) {
        const int64_t remaining = mine->MineBoostx2EndTime - now;
        // An end equal to now counts as over, matching the `from <= now` test in AddAdBoost.
        if (remaining > 0) {
            state.adBoostActive = true;
            state.adBoostRemainingTicks = remaining;
        } else {
            mine->MineBoostx2EndTime = 0;
            mine->MineBoostx2StartTime = 0;
        }
    }

    if (save.dicBoostEnd.empty()) {
        state.shopBoostFactor = 1.0;
        state.shopBoostShortestRemainingTicks = 0;
        return;
    }
    state.shopBoostRemaining.clear();
    state.shopBoostFactor = 0.0;
    state.shopBoostShortestRemainingTicks = 0;
    for (auto it = save.dicBoostEnd.begin(); it != save.dicBoostEnd.end();) {
        const double factor = it->first;
        const int64_t remaining = it->second - now;
        if (remaining <= 0) {
            // Both maps are keyed by factor and must lose the entry together. The factor was
            // copied out beforehand, since the iterator's key is gone after the erase.
            save.dicBoostStart.erase(factor);
            it = save.dicBoostEnd.erase(it);
            continue;
        }
        state.shopBoostRemaining[factor] = remaining;
        // Factors of item boosts add up: 2 and 3 running together give 5.
        state.shopBoostFactor += factor;
        // Zero means no time found yet, which is unambiguous because ended boosts were skipped
        // above.
        if (state.shopBoostShortestRemainingTicks == 0 || state.shopBoostShortestRemainingTicks > remaining) {
            state.shopBoostShortestRemainingTicks = remaining;
        }
        ++it;
    }
    // With the last boost just removed the sum is 0, which would wipe out income as a multiplier,
    // so it goes back to the neutral 1.
    if (state.shopBoostRemaining.empty()) {
        state.shopBoostFactor = 1.0;
        state.shopBoostShortestRemainingTicks = 0;
    }
}

// Leaves MineLastTimeVisit and the boost times untouched, so a second call with the same values
// books the same seconds again.
void BoostLedger::AccrueBoostedIdleCash(SavegameData& save, int64_t now, bool perFrame,
                                        double permanentFactor) {
    MineSavegame* mine = CurrentMineOf(save);
    if (mine == nullptr) {
        return;
    }
    const int64_t lastVisit = mine->MineLastTimeVisit;
    // A clock set back before the last visit gives a negative span and stops here too.
    if (Seconds(now - lastVisit) < kMinAccrualSeconds) {
        return;
    }
    const double idle = mine->IdleCash;
    const int64_t adEnd = mine->MineBoostx2EndTime;
    // Without a video boost the end is 0, so this limit is 0 as well: no overlap arises below and
    // the video-only part is skipped.
    const int64_t adLimit = std::min(now, adEnd);
    // The video boost counts from the last visit, or from when it was bought if that was later.
    const int64_t adStart = std::max(lastVisit, mine->MineBoostx2StartTime);

    // Highest factor first; each window starts no earlier than the latest end walked so far.
    int64_t prevEnd = 0;
    for (auto it = save.dicBoostEnd.rbegin(); it != save.dicBoostEnd.rend(); ++it) {
        const double factor = it->first;
        const int64_t end = it->second;
        const auto start = save.dicBoostStart.find(factor);
        const int64_t startTicks = start != save.dicBoostStart.end() ? start->second : 0;
        const int64_t from = std::max({startTicks, lastVisit, prevEnd});
        const int64_t to = std::min(end, now);
        // Moved on even when the window is not booked, so a lower factor or the video alone cannot
        // claim the same seconds.
        prevEnd = std::max(prevEnd, to);
        const double total = Seconds(to - from);
        const int64_t overlapFrom = std::max(from, adStart);
        const int64_t overlapTo = std::min(to, adLimit);
        const double overlap = overlapTo > overlapFrom ? Seconds(overlapTo - overlapFrom) : 0.0;
        if (total > 0.0 && (end <= now || !perFrame)) {
            // Books just the part above plain income. With factor 3, idle cash 10, permanent
            // factor 1 and 100 s of which 40 s overlap the video: 40 * 5 * 10 + 60 * 2 * 10 = 3200
            // extra.
            mine->IdleBonusCashGain += overlap * (2.0 * factor - 1.0) * permanentFactor * idle;
            mine->IdleBonusCashGain += (total - overlap) * (factor - 1.0) * permanentFactor * idle;
        }
    }

    // The video boost alone, after the item boosts. Per frame it is booked once it has ended, in the very
    // frame whose step then clears it.
    const int64_t videoFrom = std::max(adStart, prevEnd);
    if (prevEnd < adLimit && (!perFrame || (adEnd != 0 && adEnd <= now))) {
        const double seconds = Seconds(adLimit - videoFrom);
        engine::LogInfo("Remain X2: {}", seconds);
        if (seconds > 0.0) {
            mine->IdleBonusCashGain += seconds * idle;
        }
    }
}

}  // namespace deadrock
