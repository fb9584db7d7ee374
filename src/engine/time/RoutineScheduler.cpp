/*
 * Runs coroutines in steps: Start takes over a frame and runs it to its first wait, Park records
 * that wait, and RunPass later resumes the entries whose wait is over. Kill only marks an entry
 * dead; it stays in the list until the outermost pass ends, so index loops survive game code that
 * starts or stops routines midway.
 */
#include "engine/time/RoutineScheduler.h"

#include <algorithm>

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
    entries_.clear();
}

// The routine runs before this returns, so the id may belong to one that has already finished; 0
// means there was nothing to start.
uint64_t RoutineScheduler::Start(Routine routine, uint64_t ownerKey) {
    if (!routine.Valid()) {
        return 0;
    }
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->ownerKey = ownerKey;
    entry->handle = routine.Release();
    // The list holds pointers, so this reference stays good when the routine starts others and the
    // list grows.
    Entry& ref = *entry;
    entries_.push_back(std::move(entry));
    // Counted before the first resume, because a routine that finishes at once is subtracted again
    // in Kill.
    ++ownerCounts_[ownerKey];
    const uint64_t id = ref.id;
    Resume(ref);
    return id;
}

bool RoutineScheduler::Stop(uint64_t id) {
    for (auto& entry : entries_) {
        if (entry->id == id && !entry->dead) {
            // A frame may be destroyed only while suspended, so a running routine is just flagged
            // and killed once control comes back.
            if (entry->running) {
                entry->stopRequested = true;
            } else {
                Kill(*entry);
            }
            return true;
        }
    }
    return false;
}

void RoutineScheduler::StopAll(uint64_t ownerKey) {
    auto found = ownerCounts_.find(ownerKey);
    if (found == ownerCounts_.end() || found->second == 0) {
        return;
    }
    // Index loop: killing a frame runs destructors of its locals, which may start or stop routines.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        if (entry.ownerKey != ownerKey || entry.dead) {
            continue;
        }
        if (entry.running) {
            entry.stopRequested = true;
        } else {
            Kill(entry);
        }
    }
}

void RoutineScheduler::StopEverything() {
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        if (entry.dead) {
            continue;
        }
        if (entry.running) {
            entry.stopRequested = true;
        } else {
            Kill(entry);
        }
    }
}

// A routine told to stop while running already reads as stopped here, while Count and CountFor
// include it until Kill.
bool RoutineScheduler::IsRunning(uint64_t id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const auto& e) { return e->id == id && !e->dead && !e->stopRequested; });
}

size_t RoutineScheduler::Count() const {
    return entries_.size() - deadCount_;
}

size_t RoutineScheduler::CountFor(uint64_t ownerKey) const {
    auto found = ownerCounts_.find(ownerKey);
    return found == ownerCounts_.end() ? 0 : found->second;
}

void RoutineScheduler::RunPass(bool endOfFrame) {
    ++passDepth_;
    const uint64_t serial = ++serial_;
    const int64_t frame = time_.FrameCount();
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        // Entries parked during this pass carry its serial, or a higher one from a nested pass,
        // and are skipped, so a routine started or resumed here does not run again in the same
        // pass.
        if (entry.dead || entry.running || entry.parkSerial >= serial) {
            continue;
        }
        const bool waitsForEnd = entry.wait.kind == RoutineWait::Kind::EndOfFrame;
        if (waitsForEnd != endOfFrame) {
            continue;
        }
        // A routine parked in frame 10 is first considered in frame 11, even if its time is
        // already up. End-of-frame waits skip this test and can resume in the frame that parked
        // them.
        if (!endOfFrame && entry.parkFrame >= frame) {
            continue;
        }
        if (IsReady(entry)) {
            Resume(entry);
        }
    }
    // A nested pass must not compact: erasing entries would shift the indices and free the entry
    // the outer pass is working on.
    if (--passDepth_ == 0) {
        Compact();
    }
}

bool RoutineScheduler::IsReady(Entry& entry) {
    switch (entry.wait.kind) {
        case RoutineWait::Kind::NextFrame:
        case RoutineWait::Kind::EndOfFrame:
            return true;
        case RoutineWait::Kind::GameSeconds:
            return time_.TimeSinceStart() >= entry.target;
        case RoutineWait::Kind::RealSeconds:
            return time_.RealtimeSinceStartup() >= entry.target;
        case RoutineWait::Kind::Until: {
            if (!entry.wait.predicate) {
                return false;
            }
            // The predicate is game code: it may stop this very routine, so the entry counts as running.
            entry.running = true;
            const bool ready = entry.wait.predicate();
            entry.running = false;
            if (entry.stopRequested) {
                Kill(entry);
                return false;
            }
            return ready;
        }
    }
    return false;
}

void RoutineScheduler::Resume(Entry& entry) {
    entry.running = true;
    entry.handle.resume();
    entry.running = false;
    Park(entry);
}

void RoutineScheduler::Park(Entry& entry) {
    if (entry.stopRequested || entry.handle.done()) {
        Kill(entry);
        return;
    }
    // Moving the wait out keeps its predicate in the entry, and the reset leaves no stale wait in
    // the promise.
    entry.wait = std::move(entry.handle.promise().wait);
    entry.handle.promise().wait = RoutineWait{};
    entry.parkFrame = time_.FrameCount();
    entry.parkSerial = serial_;
    switch (entry.wait.kind) {
        case RoutineWait::Kind::GameSeconds:
            // Targets are absolute: waiting 0.5 at time 12.0 is over once the clock reads 12.5.
            entry.target = time_.TimeSinceStart() + entry.wait.seconds;
            break;
        case RoutineWait::Kind::RealSeconds:
            entry.target = time_.RealtimeSinceStartup() + entry.wait.seconds;
            break;
        default:
            entry.target = 0.0;
            break;
    }
}

void RoutineScheduler::Kill(Entry& entry) {
    if (entry.dead) {
        return;
    }
    entry.dead = true;
    ++deadCount_;
    auto found = ownerCounts_.find(entry.ownerKey);
    if (found != ownerCounts_.end() && --found->second == 0) {
        ownerCounts_.erase(found);
    }
    entry.wait = RoutineWait{};
    // Destroying the frame runs the destructors of its locals; the entry is already marked dead.
    if (auto handle = std::exchange(entry.handle, {})) {
        handle.destroy();
    }
}

void RoutineScheduler::Compact() {
    if (deadCount_ == 0) {
        return;
    }
    std::erase_if(entries_, [](const auto& e) { return e->dead; });
    deadCount_ = 0;
}

}  // namespace engine
