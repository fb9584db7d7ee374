/*
 * Derives a skill's state by plain arithmetic on the values passed in and keeps nothing between
 * calls.
 */
#include "mine/managers/ManagerSkillClock.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Clock.h"

namespace deadrock {

ManagerSkillClock::Reading ManagerSkillClock::Read(int64_t startTicks, int64_t nowTicks, double activeSeconds,
                                                   double cooldownSeconds) {
    Reading reading;
    if (startTicks == 0) {
        return reading;
    }
    // Negative or non-finite durations count as 0, so the comparisons below stay meaningful.
    const double active = std::isfinite(activeSeconds) ? std::max(activeSeconds, 0.0) : 0.0;
    const double cooldown = std::isfinite(cooldownSeconds) ? std::max(cooldownSeconds, 0.0) : 0.0;
    reading.elapsed = engine::ElapsedSecondsSince(startTicks, nowTicks);
    // With 60 s active and 300 s cooldown, 60 s elapsed is still active with 0 left, 61 s is
    // cooldown with 299 left, and 361 s passes both tests and stays ready.
    if (reading.elapsed <= active) {
        reading.state = ManagerSkillState::Active;
        reading.remaining = active - reading.elapsed;
    } else if (reading.elapsed <= active + cooldown) {
        reading.state = ManagerSkillState::Cooldown;
        reading.remaining = active + cooldown - reading.elapsed;
    }
    return reading;
}

int64_t ManagerSkillClock::SaneStart(int64_t startTicks, int64_t nowTicks) {
    return startTicks > nowTicks ? nowTicks : startTicks;
}

double ManagerSkillClock::BonusFactor(double percent) {
    return std::isfinite(percent) ? std::max(1.0 + percent / 100.0, 0.0) : 1.0;
}

// A reduction of 25 gives 0.75, and one of 150 gives 0 instead of a negative factor.
double ManagerSkillClock::ReductionFactor(double percent) {
    return std::isfinite(percent) ? std::max(1.0 - percent / 100.0, 0.0) : 1.0;
}

}  // namespace deadrock
