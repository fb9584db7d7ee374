#include "engine/time/Routine.h"

#include <exception>

#include "engine/io/Log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() noexcept {
    // No exception may cross the game loop: the routine ends here and the fault is logged.
    try {
        throw;
    } catch (const std::exception& e) {
        LogError("A routine ended with an exception: {}", e.what());
    } catch (...) {
        LogError("A routine ended with an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

}  // namespace engine
