#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenOptions.h"

namespace engine {

// The shared state of one tween or sequence, owned by the Tweener (or by the sequence it was added to) and
// seen by game code through the weak Tween handle. A tween is a function of its play time: stepping adds
// the frame time and shows the state at that time, so loops and long frames need no special stepping.
class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Options, set through the Tween handle before or while it runs.
    float delay = 0.0f;
    int loops = 1;  // negative: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    float easeAmplitude = 0.0f;
    float easePeriod = 0.0f;
    bool unscaledTime = false;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;

    // The object the tween changes or is bound to; when it is destroyed the tween is dropped. An empty
    // handle with `hasTarget` false means "bound to nothing" (a sequence of callbacks).
    Handle<Object> target;
    bool hasTarget = false;

    bool paused = false;
    bool dead = false;                // finished or killed: skipped from now on, released after the step
    bool completed = false;           // reached its end (for a tween in a sequence: in the current pass)
    bool nested = false;              // driven by a sequence, not by the Tweener
    std::weak_ptr<TweenCore> parent;  // that sequence

    bool IsNested() const { return nested; }
    // Dead itself, or inside a sequence that has ended.
    bool IsOver() const;
    bool IsStarted() const { return started_; }
    bool TargetAlive() const { return !hasTarget || target.Get() != nullptr; }
    bool IsEndless() const { return loops < 0; }

    // Seconds of one loop.
    virtual double LoopDuration() const = 0;
    // Seconds from the start, delay included, to the end of the last loop (an endless tween counts once).
    double TotalDuration() const;
    // Seconds played since the delay ended.
    double Position() const { return position_; }

    // A frame of `deltaSeconds` for a tween the Tweener drives.
    void Advance(double deltaSeconds);
    // Jumps to the end (of the current loop when endless) and runs OnComplete once; only this tween's own
    // OnComplete runs, not the callbacks of a sequence's contents.
    void CompleteNow();
    // Stops it for good without touching the target.
    virtual void Kill() { dead = true; }

    // For a sequence: shows the state `seconds` after the start of this item (delay included). `rewinding`
    // shows the start value of a tween that has started, without callbacks.
    void GotoNested(double seconds, bool runCallbacks, bool rewinding);

protected:
    // First frame after the delay: reads the start value from the target.
    virtual void Startup() = 0;
    // Shows the state `local` seconds into loop `loopIndex`.
    virtual void Apply(int64_t loopIndex, double local, bool runCallbacks) = 0;
    // Shows the start again, as before the first frame, without callbacks.
    virtual void ShowStart() { Apply(0, 0.0, false); }

    // Which loop and how far into it `position` lies; true when that is the end of the last loop.
    bool Locate(double position, int64_t& loopIndex, double& local) const;
    void EnsureStarted();

    bool started_ = false;
    double delayElapsed_ = 0.0;
    double position_ = 0.0;
};

}  // namespace engine
