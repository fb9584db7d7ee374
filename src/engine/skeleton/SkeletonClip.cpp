/*
 * Evaluates a clip at a given time and lists the events inside a time span. Apply samples each
 * timeline and writes only the bone values and slots that have one, so the rest of the pose keeps
 * what it held. Bone keys are relative to the setup pose, whereas slot keys replace the value
 * outright. Keys and events must be sorted by time, because they are found by binary search.
 */
#include "engine/skeleton/SkeletonClip.h"

#include <algorithm>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

namespace {

// The index of the last key at or before `time`, or 0 when time lies before the first key.
template <class Key>
size_t KeyAt(const std::vector<Key>& keys, float time) {
    // Finds the first key later than `time` and steps back one: with keys at 0, 0.5 and 1, time
    // 0.5 gives index 1. An empty list also gives 0, so callers check for that first.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Key& key) { return t < key.time; });
    return after == keys.begin() ? 0 : static_cast<size_t>(after - keys.begin()) - 1;
}

// The eased share of the way from keys[i] to keys[i + 1] at `time`; 0 when i is the last key.
template <class Key>
float Progress(const std::vector<Key>& keys, size_t i, float time) {
    // Also holds the first key's value for times before it.
    if (i + 1 >= keys.size() || time <= keys[i].time) {
        return 0.0f;
    }
    const float span = keys[i + 1].time - keys[i].time;
    if (!(span > 0.0f)) {
        return 1.0f;
    }
    return keys[i].curve.Apply((time - keys[i].time) / span);
}

}  // namespace

void SkeletonClip::Sample(const std::vector<BoneKey>& keys, float time, float& x, float& y) {
    if (keys.empty()) {
        return;
    }
    const size_t i = KeyAt(keys, time);
    const float t = Progress(keys, i, time);
    x = keys[i].x;
    y = keys[i].y;
    // At the last key t is 0 and keys[i + 1] does not exist, so this test also guards the access.
    // Between x values 10 and 30, t 0.25 gives 15.
    if (t != 0.0f) {
        x += (keys[i + 1].x - x) * t;
        y += (keys[i + 1].y - y) * t;
    }
}

SkeletonColor SkeletonClip::Sample(const std::vector<SlotColorKey>& keys, float time) {
    if (keys.empty()) {
        return SkeletonColor::White();
    }
    const size_t i = KeyAt(keys, time);
    const float t = Progress(keys, i, time);
    return t == 0.0f ? keys[i].color : SkeletonColor::Lerp(keys[i].color, keys[i + 1].color, t);
}

int SkeletonClip::Sample(const std::vector<SlotAttachmentKey>& keys, float time) {
    // Attachments cannot be blended, so each key holds until the next one.
    return keys.empty() ? -1 : keys[KeyAt(keys, time)].attachment;
}

void SkeletonClip::Apply(float time, const SkeletonData& data, SkeletonPose& pose) const {
    const auto& bones = data.Bones();
    for (const BoneTimeline& timeline : boneTimelines_) {
        const BonePose& setup = bones[timeline.bone].setup;
        BonePose& bone = pose.bones[timeline.bone];
        float x = 0.0f;
        float y = 0.0f;
        Sample(timeline.keys, time, x, y);
        switch (timeline.type) {
            case BoneTimelineType::Rotate:
                // Starting from the setup value keeps repeated calls from adding up: setup 30 with
                // key 15 is 45 every time.
                bone.rotation = setup.rotation + x;
                break;
            case BoneTimelineType::Translate:
                bone.x = setup.x + x;
                bone.y = setup.y + y;
                break;
            case BoneTimelineType::Scale:
                // Scale keys are factors, so 1 keeps the setup scale.
                bone.scaleX = setup.scaleX * x;
                bone.scaleY = setup.scaleY * y;
                break;
        }
    }
    for (const SlotAttachmentTimeline& timeline : attachmentTimelines_) {
        pose.slotAttachments[timeline.slot] = Sample(timeline.keys, time);
    }
    for (const SlotColorTimeline& timeline : colorTimelines_) {
        pose.slotColors[timeline.slot] = Sample(timeline.keys, time);
    }
}

void SkeletonClip::CollectEvents(float from, float to, bool includeEnd,
                                 std::vector<const SkeletonEvent*>& out) const {
    // `from` is included and `to` is not, unless includeEnd is set, so adjoining spans report an
    // event once. One at 0.5 is left out of 0.25 to 0.5 and found in 0.5 to 0.75.
    auto it = std::lower_bound(events_.begin(), events_.end(), from,
                               [](const SkeletonEvent& e, float t) { return e.time < t; });
    for (; it != events_.end(); ++it) {
        if (it->time > to || (!includeEnd && it->time == to)) {
            break;
        }
        // The pointers refer to the clip's own list and are added after whatever `out` already
        // holds.
        out.push_back(&*it);
    }
}

}  // namespace engine
