#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

// A timeline of tweens and callbacks placed at fixed times, played as one tween. Nested tweens take their
// start values when the playhead first reaches them; restarting a loop rewinds them (latest first) to those
// start values. Callbacks run when the playhead passes their time, once per pass, in time order.
class SequenceCore final : public TweenCore {
public:
    double LoopDuration() const override { return duration_; }
    void Kill() override;

    // Placement; refused (false) once the sequence has started. The tween must not be running on its own.
    bool Insert(double at, std::shared_ptr<TweenCore> tween);
    bool Append(std::shared_ptr<TweenCore> tween) { return Insert(duration_, std::move(tween)); }
    bool Join(std::shared_ptr<TweenCore> tween) { return Insert(lastTweenStart_, std::move(tween)); }
    bool AppendInterval(double seconds);
    bool InsertCallback(double at, std::function<void()> callback);
    bool AppendCallback(std::function<void()> callback) {
        return InsertCallback(duration_, std::move(callback));
    }

protected:
    void Startup() override {}
    void Apply(int64_t loopIndex, double local, bool runCallbacks) override;
    void ShowStart() override;

private:
    struct Item {
        double start = 0.0;
        double length = 0.0;
        std::shared_ptr<TweenCore> tween;  // null for a callback
        std::function<void()> callback;
        bool touched = false;  // shown at least once since the last rewind
        double shownAt = 0.0;
    };

    void AddItem(Item item);
    bool Forward(double from, double to, bool atLoopStart, bool runCallbacks);
    bool Backward(double from, double to, bool runCallbacks);
    void Rewind();
    bool PlaySegment(int64_t loopIndex, double from, double to, bool atLoopStart, bool runCallbacks);

    std::vector<Item> items_;  // by start time; equal starts keep their order of insertion
    double duration_ = 0.0;
    double lastTweenStart_ = 0.0;
    int64_t currentLoop_ = 0;
    double currentLocal_ = 0.0;
    bool atLoopStart_ = true;  // nothing of the current loop has been played yet
};

}  // namespace engine
