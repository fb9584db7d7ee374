#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace engine {

// Runs routines and owns their frames. Each routine belongs to an owner key (a component's packed handle,
// or 0 for routines of the engine itself); the scene layer stops an owner's routines when it ends. A routine
// runs at once up to its first wait when started, then resumes in the frame pass (after Update) or the
// end-of-frame pass. A routine never resumes in the same frame pass in which it suspended, so a loop of
// WaitNextFrame() or WaitSeconds(0) advances one step per frame.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Returns the routine's id (0 when the routine is empty). The id stays unique even when the routine
    // ends before returning.
    uint64_t Start(Routine routine, uint64_t ownerKey);
    // Stops one routine; a routine stopping itself ends at its next wait. False for unknown or ended ids.
    bool Stop(uint64_t id);
    void StopAll(uint64_t ownerKey);
    void StopEverything();

    bool IsRunning(uint64_t id) const;
    size_t Count() const;
    size_t CountFor(uint64_t ownerKey) const;

    void RunFramePass() { RunPass(false); }
    void RunEndOfFramePass() { RunPass(true); }

private:
    struct Entry {
        uint64_t id = 0;
        uint64_t ownerKey = 0;
        Routine::CoroutineHandle handle;
        RoutineWait wait;
        double target = 0.0;
        int64_t parkFrame = 0;
        uint64_t parkSerial = 0;
        bool running = false;
        bool stopRequested = false;
        bool dead = false;
    };

    void RunPass(bool endOfFrame);
    bool IsReady(Entry& entry);
    // Resumes once and parks the routine at its next wait (or ends it).
    void Resume(Entry& entry);
    void Park(Entry& entry);
    void Kill(Entry& entry);
    void Compact();

    const Time& time_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<uint64_t, size_t> ownerCounts_;
    uint64_t nextId_ = 1;
    uint64_t serial_ = 0;
    int passDepth_ = 0;
    size_t deadCount_ = 0;
};

}  // namespace engine
