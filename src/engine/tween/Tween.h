#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Easing.h"
#include "engine/tween/TweenOptions.h"

namespace engine {

class TweenCore;

// A weak handle to a running tween (or sequence), made by the Tweener. Every call is safe once the tween
// has ended, been killed or been dropped with its target: it then does nothing and reads as inactive.
// Options chain: tweens.Scale(t, 1.1f, 0.2f).SetEase(Ease::OutBack).OnComplete([...] { ... });
class Tween {
public:
    Tween() = default;

    bool IsActive() const;   // still running (or paused, or waiting for its delay)
    bool IsPlaying() const;  // active and not paused
    explicit operator bool() const { return IsActive(); }

    // The easing of each loop; `amplitudeOrOvershoot` and `period` shape Back and Elastic (0: defaults).
    Tween& SetEase(Ease ease, float amplitudeOrOvershoot = 0.0f, float period = 0.0f);
    // Seconds to wait before the first loop; counted once, not per loop.
    Tween& SetDelay(float seconds);
    // Number of plays (0 and 1 both mean once); negative runs endlessly.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: advances with real time, unaffected by the time scale (a paused game, a frozen screen).
    Tween& SetUpdate(bool independentOfTimeScale);
    // The end value is taken as a change from the start value.
    Tween& SetRelative(bool relative = true);
    // Plays from the given value to the current one: the target jumps to the given value at once.
    // `relative`: the given value is an offset from the current one.
    Tween& From(bool relative = false);
    // Runs once when the last loop ends (never for an endless tween, except through Complete).
    Tween& OnComplete(std::function<void()> callback);
    // Runs after every frame that changed the target.
    Tween& OnUpdate(std::function<void()> callback);

    // Stops it; with `complete` it first jumps to the end and runs OnComplete.
    void Kill(bool complete = false);
    // Jumps to the end and runs OnComplete once; an endless tween ends its current loop.
    void Complete();
    void Pause();
    void Play();

    // Seconds of one loop, and seconds played since the delay ended (0 for an inactive tween).
    float Duration() const;
    float Elapsed() const;

    bool operator==(const Tween& other) const;

protected:
    friend class Tweener;
    friend class Sequence;

    explicit Tween(const std::shared_ptr<TweenCore>& core) : core_(core) {}
    // The tween while it is active, else null.
    std::shared_ptr<TweenCore> Lock() const;

    std::weak_ptr<TweenCore> core_;
};

}  // namespace engine
