#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonColor.h"
#include "engine/skeleton/SkeletonCurve.h"
#include "engine/skeleton/SkeletonPose.h"

namespace engine {

class SkeletonData;

// A key of a bone timeline. Rotate keys use `x` as the angle (degrees added to the setup rotation);
// translate keys offset the setup position by (x, y); scale keys multiply the setup scale by (x, y).
// `curve` leads from this key to the next.
struct BoneKey {
    float time = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    SkeletonCurve curve;
};

enum class BoneTimelineType { Rotate, Translate, Scale };

struct BoneTimeline {
    int bone = 0;
    BoneTimelineType type = BoneTimelineType::Rotate;
    std::vector<BoneKey> keys;  // by time, at least one
};

// Shows `attachment` (-1: nothing) from `time` on.
struct SlotAttachmentKey {
    float time = 0.0f;
    int attachment = -1;
};

struct SlotAttachmentTimeline {
    int slot = 0;
    std::vector<SlotAttachmentKey> keys;
};

struct SlotColorKey {
    float time = 0.0f;
    SkeletonColor color;
    SkeletonCurve curve;
};

struct SlotColorTimeline {
    int slot = 0;
    std::vector<SlotColorKey> keys;
};

// A named moment of an animation that the game listens for (a footstep, a pick hitting the rock), with
// optional values.
struct SkeletonEvent {
    float time = 0.0f;
    std::string name;
    int32_t intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

// One animation of a skeleton: its timelines, events and duration. Immutable once loaded.
class SkeletonClip {
public:
    const std::string& Name() const { return name_; }
    float Duration() const { return duration_; }
    const std::vector<BoneTimeline>& BoneTimelines() const { return boneTimelines_; }
    const std::vector<SlotAttachmentTimeline>& AttachmentTimelines() const { return attachmentTimelines_; }
    const std::vector<SlotColorTimeline>& ColorTimelines() const { return colorTimelines_; }
    // By time.
    const std::vector<SkeletonEvent>& Events() const { return events_; }
    // Whether an attachment timeline of this clip drives the slot.
    bool KeysAttachment(int slot) const {
        return slot >= 0 && static_cast<size_t>(slot) < attachmentKeyed_.size() &&
               attachmentKeyed_[slot] != 0;
    }

    // Sets every value this clip keys to its value at `time` (0..duration) over the setup pose of `data`;
    // values it does not key are left as they are.
    void Apply(float time, const SkeletonData& data, SkeletonPose& pose) const;

    // Appends the events with from <= time < to, or from <= time <= to when `includeEnd`.
    void CollectEvents(float from, float to, bool includeEnd, std::vector<const SkeletonEvent*>& out) const;

    // The value of a bone timeline at `time`: (x, y) interpolated between the keys around it.
    static void Sample(const std::vector<BoneKey>& keys, float time, float& x, float& y);
    static SkeletonColor Sample(const std::vector<SlotColorKey>& keys, float time);
    static int Sample(const std::vector<SlotAttachmentKey>& keys, float time);

private:
    friend class SkeletonJson;

    std::string name_;
    float duration_ = 0.0f;
    std::vector<BoneTimeline> boneTimelines_;
    std::vector<SlotAttachmentTimeline> attachmentTimelines_;
    std::vector<SlotColorTimeline> colorTimelines_;
    std::vector<SkeletonEvent> events_;
    std::vector<uint8_t> attachmentKeyed_;  // by slot
};

}  // namespace engine
