#pragma once

#include <cstdint>

namespace deadrock {

// State of a seated manager's skill; the stored value of nothing (rebuilt from the start time).
enum class ManagerSkillState : int32_t {
    Ready = 0,
    Active = 1,
    Cooldown = 2,
};

// Where a skill stands, from its one stored moment (the tick it was last switched on) and the current
// durations. Shared by the seats, the manager cards and the overview, so they never disagree.
class ManagerSkillClock {
public:
    struct Reading {
        ManagerSkillState state = ManagerSkillState::Ready;
        double remaining = 0.0;  // seconds left in the state; 0 when ready
        double elapsed = 0.0;    // seconds since the start, never negative
    };

    ManagerSkillClock() = delete;

    // A start of 0 is ready. The active phase includes its last moment (elapsed == active is active).
    static Reading Read(int64_t startTicks, int64_t nowTicks, double activeSeconds, double cooldownSeconds);
    // A start after now (the clock was set back) would stretch the skill by the difference: such a start
    // counts from now.
    static int64_t SaneStart(int64_t startTicks, int64_t nowTicks);
    // 1 + bonus / 100, and 1 - reduction / 100 kept at 0 or above; a non-finite value counts as 0.
    static double BonusFactor(double percent);
    static double ReductionFactor(double percent);
};

}  // namespace deadrock
