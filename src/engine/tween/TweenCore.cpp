/*
 * Moves a tween along its play time and decides when its callbacks run. Advance serves tweens that
 * are stepped on their own: it uses up the delay, calls Startup once through EnsureStarted, adds
 * to position_, has Locate turn that into a loop and a local time, and passes both to Apply.
 * GotoNested does the same from an absolute time given by a sequence, so it can also go backwards.
 * Callbacks may kill the tween, which is why dead is read again after Apply and onUpdate.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Frame times are single-precision sums; a loop counts as done this close to its end.
constexpr double kEndTolerance = 1e-6;

}  // namespace

bool TweenCore::IsOver() const {
    if (dead) {
        return true;
    }
    if (!nested) {
        return false;
    }
    const std::shared_ptr<TweenCore> up = parent.lock();
    return !up || up->IsOver();
}

double TweenCore::TotalDuration() const {
    const double loopsCounted = loops < 1 ? 1.0 : static_cast<double>(loops);
    return std::max(0.0, static_cast<double>(delay)) + loopsCounted * LoopDuration();
}

// With loops of 0.5 s and three plays, position 1.2 gives loop 2 and local 0.2. Position 1.5 gives
// loop 2 and local 0.5, not loop 3 at 0, so the last frame shows the end state.
bool TweenCore::Locate(double position, int64_t& loopIndex, double& local) const {
    const double duration = LoopDuration();
    const int64_t loopCount = loops < 1 ? 1 : loops;
    if (duration <= 0.0) {
        // An endless loop of no length holds its end state rather than spinning.
        loopIndex = IsEndless() ? 0 : loopCount - 1;
        local = 0.0;
        return !IsEndless();
    }
    if (!IsEndless() && position >= static_cast<double>(loopCount) * duration - kEndTolerance) {
        loopIndex = loopCount - 1;
        local = duration;
        return true;
    }
    const double clamped = std::max(0.0, position);
    loopIndex = static_cast<int64_t>(std::floor(clamped / duration));
    local = std::clamp(clamped - static_cast<double>(loopIndex) * duration, 0.0, duration);
    return false;
}

void TweenCore::EnsureStarted() {
    if (!started_) {
        started_ = true;
        Startup();
    }
}

void TweenCore::Advance(double deltaSeconds) {
    if (dead || paused) {
        return;
    }
    // The negated test also turns NaN into 0, which would otherwise stay in position_ for good.
    if (!(deltaSeconds > 0.0)) {
        deltaSeconds = 0.0;
    }
    const double delaySeconds = std::max(0.0f, delay);
    if (delayElapsed_ < delaySeconds) {
        delayElapsed_ += deltaSeconds;
        if (delayElapsed_ < delaySeconds) {
            return;
        }
        // With a delay of 0.5, 0.48 already waited and a frame of 0.05, the first loop starts 0.03
        // s in.
        deltaSeconds = delayElapsed_ - delaySeconds;  // the part of the frame past the delay
    }
    EnsureStarted();
    position_ += deltaSeconds;
    int64_t loopIndex = 0;
    double local = 0.0;
    const bool reachedEnd = Locate(position_, loopIndex, local);
    Apply(loopIndex, local, true);
    if (dead) {
        return;  // a callback inside killed it
    }
    if (onUpdate) {
        onUpdate();
        if (dead) {
            return;
        }
    }
    if (reachedEnd) {
        // Both flags are set before the callback, so a Kill or CompleteNow from inside it cannot
        // run onComplete a second time.
        completed = true;
        dead = true;
        if (onComplete) {
            onComplete();
        }
    }
}

void TweenCore::CompleteNow() {
    if (dead || IsNested()) {
        return;
    }
    if (!TargetAlive()) {
        Kill();
        return;
    }
    EnsureStarted();
    int64_t loopIndex = 0;
    double local = 0.0;
    if (IsEndless()) {
        // Locate is needed here only for the loop index; the local time is then moved to the end
        // of that loop.
        Locate(position_, loopIndex, local);
        local = LoopDuration();
    } else {
        const int64_t loopCount = loops < 1 ? 1 : loops;
        position_ = static_cast<double>(loopCount) * LoopDuration();
        loopIndex = loopCount - 1;
        local = LoopDuration();
    }
    Apply(loopIndex, local, false);
    if (dead) {
        return;
    }
    completed = true;
    dead = true;
    if (onComplete) {
        onComplete();
    }
}

void TweenCore::GotoNested(double seconds, bool runCallbacks, bool rewinding) {
    if (dead) {
        return;
    }
    const double played = seconds - std::max(0.0f, delay);
    if (rewinding || played < 0.0) {
        if (started_) {
            position_ = 0.0;
            ShowStart();
        }
        // Cleared so that onComplete can run again in the sequence's next pass.
        completed = false;
        return;
    }
    EnsureStarted();
    position_ = played;
    int64_t loopIndex = 0;
    double local = 0.0;
    const bool reachedEnd = Locate(played, loopIndex, local);
    Apply(loopIndex, local, runCallbacks);
    if (!runCallbacks || dead) {
        completed = reachedEnd;
        return;
    }
    if (onUpdate) {
        onUpdate();
        if (dead) {
            return;
        }
    }
    // The sequence may keep showing this item after its end; completed limits onComplete to one
    // run per pass.
    if (reachedEnd && !completed) {
        completed = true;
        if (onComplete) {
            onComplete();
        }
    } else if (!reachedEnd) {
        completed = false;
    }
}

}  // namespace engine
