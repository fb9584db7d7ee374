/*
 * Completes once and hands itself to the waiting callbacks.
 */
#include "engine/scene/AsyncOperation.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (!callback) {
        return;
    }
    if (done_) {
        callback(*this);
        return;
    }
    completed_.Add(std::move(callback));
}

void AsyncOperation::Complete(bool succeeded) {
    if (done_) {
        return;
    }
    // Set before the callbacks run, so a callback that calls OnCompleted again gets its new one
    // run at once.
    done_ = true;
    succeeded_ = succeeded;
    completed_.Invoke(*this);
    completed_.Clear();
}

}  // namespace engine
