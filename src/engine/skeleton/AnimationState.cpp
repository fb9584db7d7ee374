/*
 * Plays skeleton clips on numbered tracks, each with a current entry, a queue of followers and a
 * chain of older entries still fading out. Update moves the clocks, hands over to queued entries
 * and collects notices, which Dispatch sends once all tracks have moved. Apply only turns the
 * current times into a pose, so it can be called at any rate without advancing anything. Entries
 * and notices point at clips inside the shared data, which must therefore outlive them.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/io/Log.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

namespace {

// A long hitch over a very short loop would otherwise run thousands of loops in one update.
constexpr int kMaxLoopsPerUpdate = 100;

// CurrentAnimationName returns a reference, so its empty answer needs a string that lives on.
const std::string kNoName;

// The result is not wrapped: from -170 to 170 at t = 0.5 gives -180, and at t = 1 gives -190, the
// same direction as 170.
float LerpAngle(float from, float to, float t) {
    // The short way round, so that -170 to 170 turns 20 degrees and not 340.
    return from + std::remainder(to - from, 360.0f) * t;
}

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    // Empty data stands in for null, so the other methods can use data_ without a check.
    if (!data_) {
        data_ = std::make_shared<SkeletonData>();
    }
    // Sized once, because ApplyEntry holds a reference to one scratch pose while its recursion
    // uses the next.
    scratch_.resize(kMaxMixDepth + 1);
}

AnimationState::~AnimationState() = default;

const SkeletonClip* AnimationState::FindClip(std::string_view name, const char* action) const {
    const SkeletonClip* clip = data_->FindAnimation(name);
    if (!clip) {
        LogWarning("skeleton {}: {} of unknown animation \"{}\" ignored", data_->Name(), action, name);
    }
    return clip;
}

bool AnimationState::ValidTrack(int track, const char* action) const {
    if (track < 0 || track >= kMaxTracks) {
        LogWarning("skeleton {}: {} on track {} ignored (tracks 0..{})", data_->Name(), action, track,
                   kMaxTracks - 1);
        return false;
    }
    return true;
}

// Pairs have a direction: a mix set from walk to run does not apply from run to walk.
float AnimationState::MixFor(const SkeletonClip* from, const SkeletonClip* to) const {
    auto it = mixes_.find({from, to});
    return it == mixes_.end() ? defaultMix_ : it->second;
}

std::unique_ptr<AnimationState::Entry> AnimationState::MakeEntry(const SkeletonClip* clip, bool loop) const {
    auto entry = std::make_unique<Entry>();
    entry->clip = clip;
    entry->loop = loop;
    return entry;
}

void AnimationState::Begin(Track& track, std::unique_ptr<Entry> next) {
    std::unique_ptr<Entry> old = std::move(track.current);
    // An entry still waiting for its delay has shown nothing yet, so there is nothing to fade from.
    if (old && old->delay <= 0.0) {
        next->mixDuration = MixFor(old->clip, next->clip);
        // Without a mix time the old entry is simply dropped and the new one shows at once.
        if (next->mixDuration > 0.0f) {
            next->from = std::move(old);
            Entry* e = next.get();
            // Cuts the chain so that fast switching can't grow it without end. If the limit were
            // 3, the new entry and the two before it would stay, and anything older would go.
            for (int depth = 1; e->from; ++depth, e = e->from.get()) {
                if (depth >= kMaxMixDepth) {
                    e->from.reset();
                    break;
                }
            }
        }
    }
    track.current = std::move(next);
}

// Replaces the current entry even when it plays the same clip, and drops the queue. A failed call
// leaves the track as it was.
bool AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const SkeletonClip* clip = FindClip(name, "set");
    if (!clip || !ValidTrack(track, "set")) {
        return false;
    }
    if (tracks_.size() <= static_cast<size_t>(track)) {
        tracks_.resize(track + 1);
    }
    tracks_[track].queue.clear();
    Begin(tracks_[track], MakeEntry(clip, loop));
    return true;
}

// On an empty track the delay is a wait before the clip shows. Otherwise it becomes startAt, a
// point on the previous entry's trackTime: a positive delay counts from that entry's start, zero
// or less from its end.
bool AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const SkeletonClip* clip = FindClip(name, "queue");
    if (!clip || !ValidTrack(track, "queue")) {
        return false;
    }
    if (!std::isfinite(delay)) {
        delay = 0.0f;
    }
    if (tracks_.size() <= static_cast<size_t>(track)) {
        tracks_.resize(track + 1);
    }
    Track& t = tracks_[track];
    auto entry = MakeEntry(clip, loop);
    if (!t.current) {
        entry->delay = std::max(0.0f, delay);
        t.current = std::move(entry);
        return true;
    }
    const Entry& previous = t.queue.empty() ? *t.current : *t.queue.back();
    if (delay > 0.0f) {
        entry->startAt = delay;
    } else {
        const double duration = previous.clip->Duration();
        // For a looping 2 s clip at trackTime 2.5, localTime is 0.5 and toEnd 1.5, so a delay of 0
        // gives startAt 4.0 and -0.2 gives 3.8. An entry still in the queue has both times at 0,
        // so its full duration counts.
        const double toEnd = std::max(0.0, duration - previous.localTime);
        entry->startAt = std::max(0.0, previous.trackTime + toEnd + delay);
    }
    t.queue.push_back(std::move(entry));
    return true;
}

// A track that does not exist is passed over without a warning. The slot itself stays, so other
// tracks keep their numbers.
void AnimationState::ClearTrack(int track) {
    if (track >= 0 && static_cast<size_t>(track) < tracks_.size()) {
        tracks_[track].current.reset();
        tracks_[track].queue.clear();
    }
}

void AnimationState::ClearTracks() {
    tracks_.clear();
}

// A scale of 0 pauses playback; negative or non-finite values leave the old scale in place.
void AnimationState::SetTimeScale(float scale) {
    if (std::isfinite(scale) && scale >= 0.0f) {
        timeScale_ = scale;
    }
}

void AnimationState::SetDefaultMix(float seconds) {
    if (std::isfinite(seconds)) {
        defaultMix_ = std::max(0.0f, seconds);
    }
}

// Both names are looked up before the test, so each unknown one is logged. A negative time is
// stored as 0, a hard cut.
void AnimationState::SetMix(std::string_view from, std::string_view to, float seconds) {
    const SkeletonClip* a = FindClip(from, "mix");
    const SkeletonClip* b = FindClip(to, "mix");
    if (a && b && std::isfinite(seconds)) {
        mixes_[{a, b}] = std::max(0.0f, seconds);
    }
}

const std::string& AnimationState::CurrentAnimationName(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size() || !tracks_[track].current) {
        return kNoName;
    }
    return tracks_[track].current->clip->Name();
}

bool AnimationState::IsLooping(int track) const {
    return track >= 0 && static_cast<size_t>(track) < tracks_.size() && tracks_[track].current &&
           tracks_[track].current->loop;
}

// This time keeps growing over loops: 5 s into a 2 s loop it is 5, while localTime is 1.
float AnimationState::TrackTime(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size() || !tracks_[track].current) {
        return 0.0f;
    }
    return static_cast<float>(tracks_[track].current->trackTime);
}

size_t AnimationState::QueuedCount(int track) const {
    return track >= 0 && static_cast<size_t>(track) < tracks_.size() ? tracks_[track].queue.size() : 0;
}

void AnimationState::Update(float delta) {
    // A bad delta counts as no time passed; queued entries already due still take over.
    if (!std::isfinite(delta) || delta < 0.0f) {
        delta = 0.0f;
    }
    const double step = static_cast<double>(delta) * timeScale_;
    for (size_t i = 0; i < tracks_.size(); ++i) {
        UpdateTrack(static_cast<int>(i), tracks_[i], step);
    }
    // Sent after the loop, because a callback may start an animation on a new track and resize
    // tracks_.
    Dispatch();
}

// Moves an entry that is fading out, which reports no events and no completion.
void AnimationState::MoveQuietly(Entry& entry, double step) {
    entry.trackTime += step;
    const double duration = entry.clip->Duration();
    if (entry.loop && duration > 0.0) {
        entry.localTime = std::fmod(entry.localTime + step, duration);
    } else {
        entry.localTime = std::min(entry.localTime + step, duration);
    }
}

// Each mixTime belongs to the newer entry of a pair. When its fade is over, the older entry goes
// together with all it was still fading from, and the break keeps the loop from stepping to a null
// entry.
void AnimationState::AdvanceFading(Entry& entry, double step) {
    for (Entry* e = &entry; e->from; e = e->from.get()) {
        MoveQuietly(*e->from, step);
        e->mixTime += static_cast<float>(step);
        if (e->mixTime >= e->mixDuration) {
            e->from.reset();
            break;
        }
    }
}

void AnimationState::UpdateTrack(int index, Track& track, double delta) {
    Entry* current = track.current.get();
    if (!current) {
        return;
    }
    if (current->delay > 0.0) {
        current->delay -= delta;
        if (current->delay > 0.0) {
            return;
        }
        // The part of the step past the delay is played: a delay of 0.3 and a delta of 0.5 leave
        // 0.2 for the clip.
        delta = -current->delay;
        current->delay = 0.0;
    }
    AdvanceFading(*current, delta);
    // Queued entries due within this step take over at their start time; the rest of the step is theirs.
    while (!track.queue.empty() && track.queue.front()->startAt <= current->trackTime + delta) {
        // At trackTime 1.9 with startAt 2.0 and delta 0.25, the old entry plays 0.1 and the new
        // one gets 0.15. A start time already passed gives a step of 0.
        const double step = std::max(0.0, track.queue.front()->startAt - current->trackTime);
        Advance(index, *current, step);
        delta -= step;
        std::unique_ptr<Entry> next = std::move(track.queue.front());
        track.queue.pop_front();
        Begin(track, std::move(next));
        current = track.current.get();
        // The old entry has played only up to the handover, so it gets the rest of the step here.
        // Entries further down the chain had theirs in AdvanceFading.
        if (current->from) {
            MoveQuietly(*current->from, delta);
            current->mixTime += static_cast<float>(delta);
            if (current->mixTime >= current->mixDuration) {
                current->from.reset();
            }
        }
    }
    Advance(index, *current, delta);
}

void AnimationState::Advance(int track, Entry& entry, double step) {
    entry.trackTime += step;
    const SkeletonClip& clip = *entry.clip;
    const double duration = clip.Duration();
    eventScratch_.clear();
    // Queues the events gathered so far ahead of the completion, to keep them in playing order,
    // and clears them so that the loop at the end does not send them again.
    auto complete = [&] {
        for (const SkeletonEvent* event : eventScratch_) {
            notices_.push_back({true, track, &clip, event});
        }
        eventScratch_.clear();
        notices_.push_back({false, track, &clip, nullptr});
    };
    // A looping clip of zero length goes this way too and completes once; in the loop below it
    // would never use up the step.
    if (!entry.loop || duration <= 0.0) {
        if (entry.completedOnce) {
            entry.localTime = duration;
            return;
        }
        const double to = entry.localTime + step;
        if (to >= duration) {
            clip.CollectEvents(static_cast<float>(entry.localTime), static_cast<float>(duration), true,
                               eventScratch_);
            complete();
            entry.completedOnce = true;
            entry.localTime = duration;
        } else {
            clip.CollectEvents(static_cast<float>(entry.localTime), static_cast<float>(to), false,
                               eventScratch_);
            entry.localTime = to;
        }
    } else {
        // With a duration of 1, localTime 0.75 and a step of 2.5, this completes three times and
        // stops at 0.25.
        double local = entry.localTime;
        double remaining = step;
        for (int loops = 0;;) {
            const double toEnd = duration - local;
            if (remaining < toEnd) {
                clip.CollectEvents(static_cast<float>(local), static_cast<float>(local + remaining), false,
                                   eventScratch_);
                local += remaining;
                break;
            }
            clip.CollectEvents(static_cast<float>(local), static_cast<float>(duration), true, eventScratch_);
            complete();
            remaining -= toEnd;
            local = 0.0;
            if (++loops >= kMaxLoopsPerUpdate) {
                // The loops left over are skipped without notices, but the position still ends up
                // where it would have been.
                local = std::fmod(remaining, duration);
                break;
            }
        }
        entry.localTime = local;
    }
    for (const SkeletonEvent* event : eventScratch_) {
        notices_.push_back({true, track, &clip, event});
    }
}

// The recursion poses the oldest entry first and blends each newer one over it. Each depth has its
// own scratch pose, so the levels don't overwrite each other.
void AnimationState::ApplyEntry(const Entry& entry, SkeletonPose& pose, int depth) {
    const float time = static_cast<float>(entry.localTime);
    if (!entry.from || depth >= kMaxMixDepth) {
        entry.clip->Apply(time, *data_, pose);
        return;
    }
    // Pose the faded-out entry and this one over the same base, then blend.
    SkeletonPose& fromPose = scratch_[depth];
    fromPose = pose;
    ApplyEntry(*entry.from, fromPose, depth + 1);
    entry.clip->Apply(time, *data_, pose);
    // A mixTime of 0.1 in a mixDuration of 0.4 gives 0.25, so x going from 10 to 30 is at 15.
    const float alpha =
        entry.mixDuration > 0.0f ? std::clamp(entry.mixTime / entry.mixDuration, 0.0f, 1.0f) : 1.0f;
    for (size_t i = 0; i < pose.bones.size(); ++i) {
        const BonePose& a = fromPose.bones[i];
        BonePose& b = pose.bones[i];
        b.x = a.x + (b.x - a.x) * alpha;
        b.y = a.y + (b.y - a.y) * alpha;
        b.rotation = LerpAngle(a.rotation, b.rotation, alpha);
        b.scaleX = a.scaleX + (b.scaleX - a.scaleX) * alpha;
        b.scaleY = a.scaleY + (b.scaleY - a.scaleY) * alpha;
    }
    for (size_t i = 0; i < pose.slotColors.size(); ++i) {
        pose.slotColors[i] = SkeletonColor::Lerp(fromPose.slotColors[i], pose.slotColors[i], alpha);
        // Attachments switch at once where the new animation keys them; elsewhere the old one's stay
        // until the fade ends.
        if (!entry.clip->KeysAttachment(static_cast<int>(i))) {
            pose.slotAttachments[i] = fromPose.slotAttachments[i];
        }
    }
}

// Starts from the setup pose each time, so nothing builds up over frames. Tracks are posed in
// rising order, each over what the lower ones left.
void AnimationState::Apply(Skeleton& skeleton) {
    // The clips belong to this data and are applied by its bones and slots, so a skeleton of other
    // data is refused.
    if (&skeleton.Data() != data_.get()) {
        LogWarning("skeleton {}: animation state applied to a skeleton of other data", data_->Name());
        return;
    }
    skeleton.SetToSetupPose();
    for (const Track& track : tracks_) {
        if (track.current && track.current->delay <= 0.0) {
            ApplyEntry(*track.current, skeleton.Pose(), 0);
        }
    }
    skeleton.UpdateWorldTransform();
}

void AnimationState::Dispatch() {
    if (notices_.empty()) {
        return;
    }
    // Callbacks may start animations (adding notices for the next update) or drop this state's data from
    // the owner: keep the clips alive and work on a copy.
    const std::shared_ptr<const SkeletonData> keep = data_;
    std::vector<Notice> pending;
    // Leaves notices_ empty, so additions made by callbacks don't disturb the loop.
    pending.swap(notices_);
    for (const Notice& notice : pending) {
        if (notice.isEvent) {
            eventFired.Invoke(notice.track, notice.clip->Name(), *notice.event);
        } else {
            completed.Invoke(notice.track, notice.clip->Name());
        }
    }
    // Skipped when a callback has added notices, since the swap would throw them away.
    if (notices_.empty()) {
        pending.clear();
        notices_.swap(pending);  // keeps the capacity for the next frames
    }
}

}  // namespace engine
