#pragma once

#include <functional>
#include <string>

#include "engine/scene/CallbackList.h"

namespace engine {

// The progress of an asynchronous scene load. It completes on a later frame; a load of an unknown scene
// is done at once with Succeeded() false, so a caller waiting on it is never left hanging.
class AsyncOperation {
public:
    explicit AsyncOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    const std::string& SceneName() const { return sceneName_; }
    bool IsDone() const { return done_; }
    bool Succeeded() const { return succeeded_; }
    float Progress() const { return done_ ? 1.0f : 0.0f; }

    // Runs `callback` when the operation completes, or at once when it already has.
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

    // Called by the scene manager.
    void Complete(bool succeeded);

private:
    std::string sceneName_;
    bool done_ = false;
    bool succeeded_ = false;
    CallbackList<AsyncOperation&> completed_;
};

}  // namespace engine
