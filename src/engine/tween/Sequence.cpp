/*
 * Forwards timeline building from a light handle to the SequenceCore that holds the items. Add is
 * the shared path for tweens: it locks both handles, lets the core accept or refuse, and marks an
 * accepted tween as nested. Calls on an ended or empty handle change nothing and still return the
 * handle, so a chain carries on.
 */
#include "engine/tween/Sequence.h"

#include "engine/io/Log.h"
#include "engine/scene/Handle.h"
#include "engine/tween/SequenceCore.h"

namespace engine {

namespace {

enum Placement { kAppend, kJoin, kInsert };

}  // namespace

Sequence::Sequence(const std::shared_ptr<SequenceCore>& core)
    : Tween(std::static_pointer_cast<TweenCore>(core)) {}

// The cast is unchecked and relies on the constructor taking only a SequenceCore.
std::shared_ptr<SequenceCore> Sequence::LockSequence() const {
    return std::static_pointer_cast<SequenceCore>(Lock());
}

// `seconds` matters only for kInsert; the core works out the other two positions from its own
// state.
Sequence& Sequence::Add(float seconds, const Tween& tween, int placement) {
    const std::shared_ptr<SequenceCore> sequence = LockSequence();
    std::shared_ptr<TweenCore> added = tween.Lock();
    if (!sequence) {
        return *this;
    }
    if (!added) {
        LogWarning("Tween sequence: the tween to add has already ended");
        return *this;
    }
    bool accepted = false;
    switch (placement) {
        case kAppend:
            accepted = sequence->Append(added);
            break;
        case kJoin:
            accepted = sequence->Join(added);
            break;
        default:
            accepted = sequence->Insert(seconds, added);
            break;
    }
    if (accepted) {
        // Marked only after acceptance, because the core refuses a tween that is already nested.
        // The parent link is what its check for cycles walks along.
        added->nested = true;
        added->parent = sequence;
    }
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    return Add(0.0f, tween, kAppend);
}

Sequence& Sequence::Join(const Tween& tween) {
    return Add(0.0f, tween, kJoin);
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    return Add(seconds, tween, kInsert);
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto sequence = LockSequence()) {
        sequence->AppendInterval(seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto sequence = LockSequence()) {
        sequence->AppendCallback(std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    if (auto sequence = LockSequence()) {
        sequence->InsertCallback(seconds, std::move(callback));
    }
    return *this;
}

// Replaces a target taken from an earlier tween, and stops later ones from supplying theirs.
Sequence& Sequence::SetTarget(Object& target) {
    if (auto sequence = LockSequence()) {
        sequence->target = Handle<Object>(target);
        sequence->hasTarget = true;
    }
    return *this;
}

}  // namespace engine
