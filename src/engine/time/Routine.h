#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/time/RoutineWait.h"

namespace engine {

// A timed routine written as a C++20 coroutine:
//
//     Routine Blink() {
//         for (;;) {
//             co_await WaitSeconds(0.5);
//             ...
//         }
//     }
//     StartRoutine(Blink());
//
// The Routine value owns the coroutine frame until it is handed to a scheduler (Component::StartRoutine),
// which then owns it and destroys it when it finishes, is stopped, or its component ends. Write routines as
// member functions or free functions taking their inputs by value; a capturing lambda must not be a
// routine (its captures would die with the lambda, not with the routine).
class Routine {
public:
    struct promise_type {
        RoutineWait wait;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using CoroutineHandle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle_); }
    // Gives up ownership of the frame.
    CoroutineHandle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(CoroutineHandle handle) : handle_(handle) {}
    CoroutineHandle handle_;
};

// The awaitable every wait below returns; it records the wait in the routine's promise.
struct RoutineAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::CoroutineHandle handle) noexcept { handle.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

// Game seconds (scaled time). WaitSeconds(0) still waits one frame.
inline RoutineAwaiter WaitSeconds(double seconds) {
    return RoutineAwaiter{RoutineWait{RoutineWait::Kind::GameSeconds, seconds, {}}};
}
// Real seconds, unaffected by the time scale.
inline RoutineAwaiter WaitRealSeconds(double seconds) {
    return RoutineAwaiter{RoutineWait{RoutineWait::Kind::RealSeconds, seconds, {}}};
}
inline RoutineAwaiter WaitForEndOfFrame() {
    return RoutineAwaiter{RoutineWait{RoutineWait::Kind::EndOfFrame, 0.0, {}}};
}
inline RoutineAwaiter WaitNextFrame() {
    return RoutineAwaiter{RoutineWait{RoutineWait::Kind::NextFrame, 0.0, {}}};
}
// Checked once per frame from the next frame on; an empty predicate never comes true.
inline RoutineAwaiter WaitUntil(std::function<bool()> predicate) {
    return RoutineAwaiter{RoutineWait{RoutineWait::Kind::Until, 0.0, std::move(predicate)}};
}

}  // namespace engine
