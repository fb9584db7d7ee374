#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/skeleton/SkeletonClip.h"
#include "engine/skeleton/SkeletonColor.h"
#include "engine/skeleton/SkeletonPose.h"

namespace engine {

struct BoneData {
    std::string name;
    int parent = -1;  // always a bone listed earlier; -1 for a root
    BonePose setup;
};

// A slot holds one attachment at a time; slots draw in list order (the first is at the back).
struct SlotData {
    std::string name;
    int bone = 0;
    int attachment = -1;  // setup attachment, -1 for none
    SkeletonColor color;
};

// An image region placed on a bone: either a whole image (a resource path) or a named region of an atlas,
// stretched to width x height skeleton units around its centre, which lies at (x, y) in the bone's space
// with its own rotation (degrees) and scale.
struct AttachmentData {
    std::string name;
    std::string image;  // resource path of an image, or empty
    std::string atlas;  // sprite sheet name, with `region`
    std::string region;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// A look of the character: which attachment each slot shows in the setup pose, attachments it swaps for
// its own (also when an animation names them), and a tint over the whole skeleton.
struct SkinData {
    static constexpr int kKeepSetup = -2;

    std::string name;
    SkeletonColor tint;
    std::vector<int> slotAttachments;  // by slot: kKeepSetup, -1 (none) or an attachment
    std::vector<int> replacements;     // by attachment: -1 (keep) or the attachment shown instead
};

// The shared, immutable description of a character: bones (parents first), slots, attachments, skins
// (skin 0 is "default") and animations. Load it with SkeletonJson; share it between instances.
class SkeletonData {
public:
    const std::string& Name() const { return name_; }
    const std::vector<BoneData>& Bones() const { return bones_; }
    const std::vector<SlotData>& Slots() const { return slots_; }
    const std::vector<AttachmentData>& Attachments() const { return attachments_; }
    const std::vector<SkinData>& Skins() const { return skins_; }
    const std::vector<SkeletonClip>& Animations() const { return animations_; }

    // -1 when missing.
    int FindBone(std::string_view name) const { return Find(boneIndex_, name); }
    int FindSlot(std::string_view name) const { return Find(slotIndex_, name); }
    int FindAttachment(std::string_view name) const { return Find(attachmentIndex_, name); }
    int FindSkin(std::string_view name) const { return Find(skinIndex_, name); }
    const SkeletonClip* FindAnimation(std::string_view name) const {
        const int i = Find(animationIndex_, name);
        return i < 0 ? nullptr : &animations_[i];
    }

private:
    friend class SkeletonJson;

    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Index = std::unordered_map<std::string, int, Hash, std::equal_to<>>;

    static int Find(const Index& index, std::string_view name) {
        auto it = index.find(name);
        return it == index.end() ? -1 : it->second;
    }

    std::string name_;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<AttachmentData> attachments_;
    std::vector<SkinData> skins_;
    std::vector<SkeletonClip> animations_;
    Index boneIndex_;
    Index slotIndex_;
    Index attachmentIndex_;
    Index skinIndex_;
    Index animationIndex_;
};

}  // namespace engine
