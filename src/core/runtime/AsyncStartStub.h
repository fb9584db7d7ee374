#pragma once

#include <future>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace deadrock {

// When it starts, runs an empty action on a worker thread and waits for it without blocking the main
// loop: a routine polls the result once a frame. Nothing follows. The action touches no scene object.
class AsyncStartStub : public engine::Component {
public:
    ~AsyncStartStub() override;

    bool IsFinished() const { return finished_; }

protected:
    void Start() override;
    void Update() override {}

private:
    engine::Routine AwaitWork();
    bool WorkDone() const;

    std::future<void> work_;
    bool finished_ = false;
};

}  // namespace deadrock
