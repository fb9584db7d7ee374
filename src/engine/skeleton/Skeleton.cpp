/*
 * Turns a local pose of bones and slots into world matrices and answers which attachment a slot
 * shows. The constructor sizes the pose and world arrays from the data, and nothing here resizes
 * them later. Callers change the pose and then run UpdateWorldTransform; until then the world
 * matrices still describe the previous pose.
 */
#include "engine/skeleton/Skeleton.h"

#include <cmath>
#include <numbers>

#include "engine/io/Log.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (!data_) {
        // A skeleton always has data; an empty one stands in so that a failed load draws nothing.
        data_ = std::make_shared<SkeletonData>();
    }
    pose_.bones.resize(data_->Bones().size());
    // -1 stands for a slot that shows nothing; SetToSetupPose below fills in the real setup
    // values.
    pose_.slotAttachments.resize(data_->Slots().size(), -1);
    pose_.slotColors.resize(data_->Slots().size());
    world_.resize(data_->Bones().size());
    SetToSetupPose();
    UpdateWorldTransform();
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    const auto& bones = data_->Bones();
    for (size_t i = 0; i < bones.size(); ++i) {
        pose_.bones[i] = bones[i].setup;
    }
}

int Skeleton::SetupAttachment(int slot) const {
    const int fromSkin = Skin().slotAttachments[slot];
    // kKeepSetup leaves the choice to the slot's own setup attachment; any other value from the
    // skin wins over it.
    return fromSkin == SkinData::kKeepSetup ? data_->Slots()[slot].attachment : fromSkin;
}

void Skeleton::SetSlotsToSetupPose() {
    const auto& slots = data_->Slots();
    for (size_t i = 0; i < slots.size(); ++i) {
        pose_.slotAttachments[i] = SetupAttachment(static_cast<int>(i));
        pose_.slotColors[i] = slots[i].color;
    }
}

Affine2D Skeleton::LocalMatrix(float x, float y, float degrees, float scaleX, float scaleY) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // Scale acts along the bone's own axes before the rotation. With 90 degrees and scales 2 and 1
    // the first four values are about 0, 2, -1, 0: local x points up at double length.
    return {cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY, x, y};
}

Affine2D Skeleton::Multiply(const Affine2D& p, const Affine2D& c) {
    return p * c;
}

void Skeleton::UpdateWorldTransform() {
    // The flip lives in the matrix above the parentless bones, so their descendants inherit it and
    // the pose values stay unmirrored.
    const Affine2D root{flipX_ ? -1.0f : 1.0f, 0.0f, 0.0f, flipY_ ? -1.0f : 1.0f, 0.0f, 0.0f};
    const auto& bones = data_->Bones();
    for (size_t i = 0; i < bones.size(); ++i) {
        const BonePose& p = pose_.bones[i];
        const Affine2D local = LocalMatrix(p.x, p.y, p.rotation, p.scaleX, p.scaleY);
        // Parents come first in the data, so their world transform is already up to date.
        world_[i] = Multiply(bones[i].parent < 0 ? root : world_[bones[i].parent], local);
    }
}

const SkinData& Skeleton::Skin() const {
    static const SkinData kNone{"default", SkeletonColor::White(), {}, {}};
    return data_->Skins().empty() ? kNone : data_->Skins()[skin_];
}

bool Skeleton::SetSkin(std::string_view name) {
    const int skin = data_->FindSkin(name);
    if (skin < 0) {
        LogWarning("skeleton {}: no skin \"{}\"", data_->Name(), name);
        return false;
    }
    skin_ = skin;
    return true;
}

bool Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
    const int slotIndex = data_->FindSlot(slot);
    // An empty name becomes -1 without a lookup, which keeps hiding a slot apart from an unknown
    // name.
    const int attachmentIndex = attachment.empty() ? -1 : data_->FindAttachment(attachment);
    if (slotIndex < 0 || (!attachment.empty() && attachmentIndex < 0)) {
        LogWarning("skeleton {}: cannot show \"{}\" in slot \"{}\"", data_->Name(), attachment, slot);
        return false;
    }
    pose_.slotAttachments[slotIndex] = attachmentIndex;
    return true;
}

const AttachmentData* Skeleton::SlotAttachment(int slot) const {
    if (slot < 0 || static_cast<size_t>(slot) >= pose_.slotAttachments.size()) {
        return nullptr;
    }
    int attachment = pose_.slotAttachments[slot];
    if (attachment < 0) {
        return nullptr;
    }
    // Replacing on read keeps the original index in the pose, so a skin change shows here at once.
    // Only one step is followed: if 3 maps to 7, the entry for 7 is not consulted.
    const int replacement = Skin().replacements[attachment];
    if (replacement >= 0) {
        attachment = replacement;
    }
    return &data_->Attachments()[attachment];
}

}  // namespace engine
