#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/CallbackList.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonPose.h"

namespace engine {

class Skeleton;

// Plays the animations of one skeleton on numbered tracks (higher tracks override what lower ones key).
// Each track has a current animation and a queue. Changing a track's animation crossfades bone values
// and slot colours from the old one over a short mix (DefaultMix, or a per-pair SetMix).
//
// Time: Update advances every track; Apply poses a skeleton from the setup pose plus the tracks.
// Callbacks run at the end of Update, in the order things happened, and may set, add or clear
// animations (what they start begins at its time 0 and moves from the next Update on):
//   completed(track, animation)  - a looping animation at each loop end, a one-shot once at its end;
//   eventFired(track, animation, event) - once each time the current animation's time passes the event,
//                                         also across a loop wrap; a loop end includes events on it.
// An animation of duration 0 completes once, looping or not. Unknown animation names are logged and
// ignored: the track stays as it was.
class AnimationState {
public:
    static constexpr float kDefaultMix = 0.1f;
    static constexpr int kMaxTracks = 8;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& Data() const { return *data_; }

    // Replaces the track's animation (and drops its queue), crossfading from the one playing.
    bool SetAnimation(int track, std::string_view name, bool loop);
    // Queues an animation after the track's last one. delay > 0: it starts that many seconds after the
    // previous entry started; delay <= 0: at the previous entry's end (for a looping one, the end of the
    // loop it is in) shifted by delay. On an empty track it starts after `delay` seconds (at once for
    // delay <= 0).
    bool AddAnimation(int track, std::string_view name, bool loop, float delay);
    // Empties the track at once (no mix); what it keyed returns to the setup pose.
    void ClearTrack(int track);
    void ClearTracks();

    // Advances the tracks by `delta` seconds times the time scale; negative or non-finite steps count as 0.
    void Update(float delta);
    // Sets the skeleton to its setup pose, applies the tracks in order and updates its world transforms.
    void Apply(Skeleton& skeleton);

    float TimeScale() const { return timeScale_; }
    // Negative or non-finite scales are refused.
    void SetTimeScale(float scale);
    float DefaultMix() const { return defaultMix_; }
    void SetDefaultMix(float seconds);
    // The crossfade from one named animation to another (unknown names are logged and ignored).
    void SetMix(std::string_view from, std::string_view to, float seconds);

    // The name of the track's current animation; empty when the track is empty.
    const std::string& CurrentAnimationName(int track) const;
    bool IsLooping(int track) const;
    // Seconds the current animation has played (loops included); 0 for an empty track.
    float TrackTime(int track) const;
    // Animations waiting in the track's queue.
    size_t QueuedCount(int track) const;

    CallbackList<int, const std::string&> completed;
    CallbackList<int, const std::string&, const SkeletonEvent&> eventFired;

private:
    static constexpr int kMaxMixDepth = 4;

    struct Entry {
        const SkeletonClip* clip = nullptr;
        bool loop = false;
        double trackTime = 0.0;  // seconds played since it started
        double localTime = 0.0;  // position within the clip, 0..duration
        double delay = 0.0;      // seconds still to wait before it starts (the first entry of a track)
        double startAt = 0.0;    // queued entries: the previous entry's track time at which it starts
        bool completedOnce = false;
        float mixDuration = 0.0f;
        float mixTime = 0.0f;
        std::unique_ptr<Entry> from;  // the entry being faded out
    };

    struct Track {
        std::unique_ptr<Entry> current;
        std::deque<std::unique_ptr<Entry>> queue;
    };

    struct Notice {
        bool isEvent = false;
        int track = 0;
        const SkeletonClip* clip = nullptr;
        const SkeletonEvent* event = nullptr;
    };

    const SkeletonClip* FindClip(std::string_view name, const char* action) const;
    bool ValidTrack(int track, const char* action) const;
    float MixFor(const SkeletonClip* from, const SkeletonClip* to) const;
    std::unique_ptr<Entry> MakeEntry(const SkeletonClip* clip, bool loop) const;
    // Makes `next` current, fading out the old current.
    void Begin(Track& track, std::unique_ptr<Entry> next);
    void UpdateTrack(int index, Track& track, double delta);
    // Moves an entry on, recording its events and completions.
    void Advance(int track, Entry& entry, double step);
    // Moves the entries being faded out on, without callbacks, and ends finished fades.
    static void AdvanceFading(Entry& entry, double step);
    static void MoveQuietly(Entry& entry, double step);
    void ApplyEntry(const Entry& entry, SkeletonPose& pose, int depth);
    void Dispatch();

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    float timeScale_ = 1.0f;
    float defaultMix_ = kDefaultMix;
    std::map<std::pair<const SkeletonClip*, const SkeletonClip*>, float> mixes_;
    std::vector<Notice> notices_;
    std::vector<const SkeletonEvent*> eventScratch_;
    std::vector<SkeletonPose> scratch_;
};

}  // namespace engine
