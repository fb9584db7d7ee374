/*
 * Implements the tween handle, which observes its core through a weak pointer and does not keep it
 * alive. Nearly every method goes through Lock, so a handle whose tween is over does nothing or
 * reports zero or false. Setters write straight into the core and return the handle for chaining.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/tween/TweenCore.h"
#include "engine/tween/ValueTween.h"

namespace engine {

// A core that still exists but is over counts as gone. The returned pointer keeps the core alive
// for the rest of the caller's work.
std::shared_ptr<TweenCore> Tween::Lock() const {
    std::shared_ptr<TweenCore> core = core_.lock();
    if (!core || core->IsOver()) {
        return nullptr;
    }
    return core;
}

bool Tween::IsActive() const {
    return Lock() != nullptr;
}

bool Tween::IsPlaying() const {
    const std::shared_ptr<TweenCore> core = Lock();
    return core && !core->paused;
}

Tween& Tween::SetEase(Ease ease, float amplitudeOrOvershoot, float period) {
    if (auto core = Lock()) {
        core->ease = ease;
        core->easeAmplitude = amplitudeOrOvershoot;
        core->easePeriod = period;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto core = Lock()) {
        core->delay = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto core = Lock()) {
        // Any negative count becomes -1 and 0 becomes 1, so -3 is stored as -1 and 4 stays 4.
        core->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        core->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool independentOfTimeScale) {
    if (auto core = Lock()) {
        core->unscaledTime = independentOfTimeScale;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto core = Lock()) {
        // The cast fails for a sequence, which has no start and end value of its own, so the call
        // leaves it unchanged; From works the same way.
        if (auto* value = dynamic_cast<ValueTween*>(core.get())) {
            value->SetRelative(relative);
        }
    }
    return *this;
}

Tween& Tween::From(bool relative) {
    if (auto core = Lock()) {
        if (auto* value = dynamic_cast<ValueTween*>(core.get())) {
            value->MakeFrom(relative);
        }
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto core = Lock()) {
        core->onComplete = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto core = Lock()) {
        core->onUpdate = std::move(callback);
    }
    return *this;
}

void Tween::Kill(bool complete) {
    if (auto core = Lock()) {
        // Completion comes first, and the local pointer holds the core through both calls.
        if (complete) {
            core->CompleteNow();
        }
        core->Kill();
    }
}

void Tween::Complete() {
    if (auto core = Lock()) {
        core->CompleteNow();
    }
}

void Tween::Pause() {
    if (auto core = Lock()) {
        core->paused = true;
    }
}

void Tween::Play() {
    if (auto core = Lock()) {
        core->paused = false;
    }
}

// The length of one loop, not of all repeats.
float Tween::Duration() const {
    const auto core = Lock();
    return core ? static_cast<float>(core->LoopDuration()) : 0.0f;
}

float Tween::Elapsed() const {
    const auto core = Lock();
    return core ? static_cast<float>(core->Position()) : 0.0f;
}

// Compares ownership instead of locking, so two handles to the same core stay equal after it is
// gone. Two empty handles are equal too.
bool Tween::operator==(const Tween& other) const {
    return !core_.owner_before(other.core_) && !other.core_.owner_before(core_);
}

}  // namespace engine
