#pragma once

#include <cstdint>
#include <map>

namespace deadrock {

struct MineSavegame;
struct SavegameData;

// The savegame side of the income boosts, free of any scene: adding a video boost to a mine, the frame
// step of the video and item boosts, and booking the boosted share of idle cash. Times are 100-ns ticks.
class BoostLedger {
public:
    // 4 h and 32 h as the single-precision tick counts the game has always used; whole seconds are used.
    static constexpr double kAdBoostSeconds = 14'399.9991808;
    static constexpr double kMaxAdBoostSeconds = 115'199.9934464;
    // A return within this many seconds of the last visit books nothing.
    static constexpr double kMinAccrualSeconds = 60.0;

    // The research bonuses in percent (0 while the laboratory has none).
    struct Research {
        double adBoostDurationBonus = 0.0;
        double maxAdBoostDurationBonus = 0.0;
        double adBoostIncomeBonus = 0.0;
    };

    // What the frame step found.
    struct FrameState {
        bool adBoostActive = false;
        int64_t adBoostRemainingTicks = 0;
        double shopBoostFactor = 1.0;
        int64_t shopBoostShortestRemainingTicks = 0;
        std::map<double, int64_t> shopBoostRemaining;
    };

    static double AdBoostDuration(const Research& research);
    static double MaxAdBoostDuration(const Research& research);
    static double AdBoostMultiplier(const Research& research) {
        return 2.0 * (1.0 + research.adBoostIncomeBonus / 100.0);
    }

    // One video's worth on the mine at that index, from its running end or from now when it has none or
    // it lies in the past, never beyond now + the maximum. An index outside the list does nothing.
    static void AddAdBoost(SavegameData& save, int32_t mineIndex, int64_t now, const Research& research);

    // The frame's video-boost and item-boost state of the current mine; ended boosts are removed.
    static void StepFrame(SavegameData& save, int64_t now, FrameState& state);

    // Books into the current mine's IdleBonusCashGain the extra idle cash the boosts earned since its
    // last visit. With `perFrame`, item boosts are booked only once ended and the video-only share only
    // once the video boost ended (each exactly in the frame that removes it); without, everything up to
    // now is booked (the return to the mine).
    static void AccrueBoostedIdleCash(SavegameData& save, int64_t now, bool perFrame, double permanentFactor);
};

}  // namespace deadrock
