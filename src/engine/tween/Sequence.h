#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Tween.h"

namespace engine {

class Object;
class SequenceCore;

// A handle to a timeline of tweens and callbacks, itself a tween (loops, delay, OnComplete, Kill...).
// Build it in the frame it is made, before it starts; additions after that are refused and logged.
// A tween added here stops running on its own and plays when the timeline reaches it:
//     auto seq = tweens.CreateSequence();
//     seq.AppendInterval(1.0f).Append(tweens.Scale(t, 1.0f, 0.5f)).AppendCallback([this] { Replace(); });
//     seq.SetLoops(-1);
// The sequence is dropped with the object of its first tween, or with the one given to SetTarget.
// Its own timeline is always linear (SetEase does not apply); the tweens in it keep their easing.
class Sequence : public Tween {
public:
    Sequence() = default;

    // After everything added so far.
    Sequence& Append(const Tween& tween);
    // At the start time of the tween added last.
    Sequence& Join(const Tween& tween);
    // At `seconds` from the start of the sequence.
    Sequence& Insert(float seconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);
    // Binds the sequence's life (and KillTweensOf, Pause, IsTweening) to `target`.
    Sequence& SetTarget(Object& target);

private:
    friend class Tweener;
    explicit Sequence(const std::shared_ptr<SequenceCore>& core);
    std::shared_ptr<SequenceCore> LockSequence() const;
    Sequence& Add(float seconds, const Tween& tween, int placement);
};

}  // namespace engine
