#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Affine2D.h"
#include "engine/skeleton/SkeletonColor.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonPose.h"

namespace engine {

// One posed character made from shared SkeletonData: the local pose of its bones and slots, their
// world transforms (in the skeleton's own space, y up, before the owning object's transform), its
// current skin, flips and an overall tint.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& SharedData() const { return data_; }

    // The pose animations write into; call UpdateWorldTransform afterwards.
    SkeletonPose& Pose() { return pose_; }
    const SkeletonPose& Pose() const { return pose_; }

    void SetToSetupPose();
    void SetBonesToSetupPose();
    // Setup attachments (as the current skin chooses them) and colours.
    void SetSlotsToSetupPose();
    // What SetSlotsToSetupPose gives slot `slot` under the current skin.
    int SetupAttachment(int slot) const;

    // Composes every bone with its parent, parents first, flips applied at the root.
    void UpdateWorldTransform();
    const Affine2D& BoneWorld(int bone) const { return world_[bone]; }
    int FindBone(std::string_view name) const { return data_->FindBone(name); }

    // Switches the look; an unknown name is logged and changes nothing (false). The slots take the new
    // skin's setup attachments at the next SetSlotsToSetupPose (which the animation state runs each frame).
    bool SetSkin(std::string_view name);
    const std::string& SkinName() const { return Skin().name; }
    const SkinData& Skin() const;

    // Shows `attachment` in `slot` until the pose is next rebuilt (null or empty: nothing). False, logged,
    // for an unknown slot or attachment.
    bool SetAttachment(std::string_view slot, std::string_view attachment);
    // The attachment slot `slot` shows now, after the skin's replacements; null for none.
    const AttachmentData* SlotAttachment(int slot) const;

    // Mirrors the whole skeleton about its origin.
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    // Multiplies every slot's colour (with the skin's tint); alpha fades the whole character.
    const SkeletonColor& Color() const { return color_; }
    void SetColor(const SkeletonColor& color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    // The local map of bone or attachment values: scale, then rotate, then translate.
    static Affine2D LocalMatrix(float x, float y, float degrees, float scaleX, float scaleY);
    // parent * child: applies child first.
    static Affine2D Multiply(const Affine2D& parent, const Affine2D& child);

private:
    std::shared_ptr<const SkeletonData> data_;
    SkeletonPose pose_;
    std::vector<Affine2D> world_;
    int skin_ = 0;
    bool flipX_ = false;
    bool flipY_ = false;
    SkeletonColor color_;
};

}  // namespace engine
