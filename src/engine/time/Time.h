#pragma once

#include <cstdint>

namespace engine {

// Frame time of one engine instance. The frame driver advances it once per frame; tests drive it directly.
// Scaled values follow the time scale (0 freezes game time); unscaled and real-time values do not.
class Time {
public:
    // Starts a new frame that lasted `unscaledDeltaSeconds` of real time. A negative or non-finite step
    // (a clock set back, a broken timer) counts as 0.
    void Advance(double unscaledDeltaSeconds);

    float DeltaTime() const { return deltaTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    float TimeScale() const { return timeScale_; }
    // Negative or non-finite scales are refused (kept at the previous value); 0 pauses game time.
    void SetTimeScale(float scale);

    // Game seconds since start: the sum of scaled deltas.
    double TimeSinceStart() const { return time_; }
    // Real seconds since start, unaffected by the time scale.
    double RealtimeSinceStartup() const { return realtime_; }
    // Frames started so far (the first frame is 1).
    int64_t FrameCount() const { return frameCount_; }

    // A long hitch (a resume from the background, a debugger stop) advances game time by at most this much
    // per frame; real time still advances fully.
    float MaximumDeltaTime() const { return maximumDeltaTime_; }
    void SetMaximumDeltaTime(float seconds);

private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float timeScale_ = 1.0f;
    float maximumDeltaTime_ = 1.0f / 3.0f;
    double time_ = 0.0;
    double realtime_ = 0.0;
    int64_t frameCount_ = 0;
};

}  // namespace engine
