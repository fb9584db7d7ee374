#include "core/runtime/AsyncStartStub.h"

#include <chrono>
#include <system_error>

#include "engine/io/Log.h"

namespace deadrock {

// The future of std::async waits for its thread when it goes; the empty action ends at once.
AsyncStartStub::~AsyncStartStub() = default;

void AsyncStartStub::Start() {
    try {
        work_ = std::async(std::launch::async, [] {});
    } catch (const std::system_error& error) {
        // No thread to be had: there is nothing to wait for, so the wait is over.
        engine::LogWarning("no worker thread for the start task: {}", error.what());
        finished_ = true;
        return;
    }
    if (StartRoutine(AwaitWork()) == 0) {
        finished_ = WorkDone();
    }
}

bool AsyncStartStub::WorkDone() const {
    return work_.valid() && work_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

engine::Routine AsyncStartStub::AwaitWork() {
    co_await engine::WaitUntil([this] { return WorkDone(); });
    work_.get();
    finished_ = true;
}

}  // namespace deadrock
