/*
 * Plays a sorted list of tweens and callbacks as a single tween. Insert and its relatives fill the
 * list before the start. Apply then moves a stored playhead, given by loop and local time, to the
 * requested position, and PlaySegment sends each stretch to Forward or Backward. Both report false
 * once the sequence is dead, which makes Apply stop at once.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>

#include "engine/io/Log.h"

namespace engine {

namespace {

double SanitisedTime(double seconds) {
    return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
}

// A long frame over a very short loop plays at most this many whole loops; the rest are skipped.
constexpr int64_t kMaxLoopsPerStep = 1000;

}  // namespace

void SequenceCore::Kill() {
    // Kill leaves the items in place, so a callback may kill the sequence while Forward or
    // Backward is still looping over them.
    dead = true;
    for (Item& item : items_) {
        if (item.tween) {
            item.tween->Kill();
        }
    }
}

bool SequenceCore::Insert(double at, std::shared_ptr<TweenCore> tween) {
    if (started_ || dead) {
        LogWarning("Tween sequence: cannot add to a sequence that has started or ended");
        return false;
    }
    if (!tween || tween->dead || tween->IsStarted() || tween->IsNested() || tween.get() == this) {
        LogWarning("Tween sequence: only a fresh tween that is in no other sequence can be added");
        return false;
    }
    // An ancestor sequence can be unstarted and not nested itself, so it passes the test above.
    // Adding it would make the two own each other through shared pointers.
    for (std::shared_ptr<TweenCore> up = parent.lock(); up; up = up->parent.lock()) {
        if (up == tween) {
            LogWarning("Tween sequence: a sequence cannot contain itself");
            return false;
        }
    }
    // Must happen before TotalDuration is read below, as an item needs a finite length.
    if (tween->IsEndless()) {
        LogWarning("Tween sequence: an endless tween plays one loop inside a sequence");
        tween->loops = 1;
    }
    if (!hasTarget && tween->hasTarget) {
        // A sequence lives no longer than the object of its first tween.
        target = tween->target;
        hasTarget = true;
    }
    Item item;
    item.start = SanitisedTime(at);
    // Read once, before the pointer is moved away; later changes to the tween do not alter the
    // item's length.
    item.length = tween->TotalDuration();
    item.tween = std::move(tween);
    // Join starts here. After a 1 s tween, a 1 s interval and another tween, that is 2 s;
    // intervals and callbacks leave it unchanged.
    lastTweenStart_ = item.start;
    AddItem(std::move(item));
    return true;
}

bool SequenceCore::AppendInterval(double seconds) {
    if (started_ || dead) {
        LogWarning("Tween sequence: cannot add to a sequence that has started or ended");
        return false;
    }
    // An interval is no item, only a longer timeline, so the next Append lands after it and a
    // trailing one still takes up time.
    duration_ += SanitisedTime(seconds);
    return true;
}

bool SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    if (started_ || dead) {
        LogWarning("Tween sequence: cannot add to a sequence that has started or ended");
        return false;
    }
    Item item;
    item.start = SanitisedTime(at);
    item.callback = std::move(callback);
    AddItem(std::move(item));
    return true;
}

void SequenceCore::AddItem(Item item) {
    // The timeline only grows: a 0.5 s tween inserted at 3 s into a 2 s timeline makes it 3.5 s
    // long, with a gap.
    duration_ = std::max(duration_, item.start + item.length);
    auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                               [](double start, const Item& existing) { return start < existing.start; });
    items_.insert(at, std::move(item));
}

// Callbacks run for start times after `from` up to and including `to`, so adjoining steps never
// run one twice. Only at a loop start does `from` itself count, or a callback at 0 would be
// missed.
bool SequenceCore::Forward(double from, double to, bool atLoopStart, bool runCallbacks) {
    for (Item& item : items_) {
        if (item.tween) {
            if (to < item.start) {
                continue;
            }
            const double shown = std::clamp(to - item.start, 0.0, item.length);
            // The touched test lets a tween be shown at 0 the first time, although shownAt is
            // already 0. Afterwards finished tweens are skipped here.
            if (item.touched && shown == item.shownAt) {
                continue;
            }
            item.touched = true;
            item.shownAt = shown;
            item.tween->GotoNested(shown, runCallbacks, false);
        } else if (runCallbacks && item.callback && item.start <= to &&
                   (item.start > from || (atLoopStart && item.start == from))) {
            item.callback();
        }
        if (dead) {
            return false;
        }
    }
    return true;
}

// The range is the mirror of Forward's: `to` counts and `from` does not, so a callback exactly at
// the turn runs once, on the way out.
bool SequenceCore::Backward(double from, double to, bool runCallbacks) {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        Item& item = *it;
        if (item.tween) {
            if (!item.touched) {
                continue;
            }
            const double shown = std::clamp(to - item.start, 0.0, item.length);
            if (shown == item.shownAt) {
                continue;
            }
            item.shownAt = shown;
            item.tween->GotoNested(shown, runCallbacks, false);
        } else if (runCallbacks && item.callback && item.start < from && item.start >= to) {
            item.callback();
        }
        if (dead) {
            return false;
        }
    }
    return true;
}

// Order matters when tweens share a property. If one moves it from 0 to 5 and a later one from 5
// to 8, undoing the later first gives 5, then 0; the other order would leave 5.
void SequenceCore::Rewind() {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->tween && it->touched) {
            it->tween->GotoNested(0.0, false, true);
        }
        it->touched = false;
        it->shownAt = 0.0;
    }
}

bool SequenceCore::PlaySegment(int64_t loopIndex, double from, double to, bool atLoopStart,
                               bool runCallbacks) {
    if (loopType == LoopType::Yoyo && (loopIndex % 2) == 1) {
        // Odd yoyo loops run from the end: with a 2 s timeline, 0.5 to 1.0 becomes 1.5 down to
        // 1.0.
        return Backward(duration_ - from, duration_ - to, runCallbacks);
    }
    return Forward(from, to, atLoopStart, runCallbacks);
}

void SequenceCore::ShowStart() {
    Rewind();
    currentLoop_ = 0;
    currentLocal_ = 0.0;
    atLoopStart_ = true;
}

void SequenceCore::Apply(int64_t loopIndex, double local, bool runCallbacks) {
    // Going back is done by rewinding to the very start and replaying forward to the requested
    // position.
    if (loopIndex < currentLoop_ || (loopIndex == currentLoop_ && local < currentLocal_)) {
        ShowStart();
    }
    // A jump from loop 0 to loop 5000 continues at loop 4000.
    if (loopIndex - currentLoop_ > kMaxLoopsPerStep) {
        currentLoop_ = loopIndex - kMaxLoopsPerStep;
        currentLocal_ = 0.0;
    }
    // Finishes the current loop and plays the whole ones between. With a 1 s timeline, going from
    // loop 0 at 0.75 to loop 2 at 0.25 plays 0.75 to 1, all of loop 1, then 0 to 0.25.
    while (currentLoop_ < loopIndex) {
        if (!PlaySegment(currentLoop_, currentLocal_, duration_, atLoopStart_, runCallbacks)) {
            return;
        }
        ++currentLoop_;
        currentLocal_ = 0.0;
        // A yoyo turns round at the end and plays back over what it has shown; the other kinds start over.
        atLoopStart_ = loopType != LoopType::Yoyo;
        // Without the rewind, a tween late in the timeline would keep its end value until the
        // playhead reached it again.
        if (atLoopStart_) {
            Rewind();
        }
    }
    if (!PlaySegment(currentLoop_, currentLocal_, local, atLoopStart_, runCallbacks)) {
        return;
    }
    currentLocal_ = local;
    // Cleared even when `local` is 0, so callbacks at 0 do not run again on the next step.
    atLoopStart_ = false;
}

}  // namespace engine
