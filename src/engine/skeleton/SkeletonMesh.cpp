/*
 * Turns a posed skeleton into indexed triangles. A unit square centred on the origin is stretched
 * to each shown attachment's size, carried through its bone and the placement, and appended to the
 * shared vertex and index lists. A part records the ranges its slot added, so parts follow slot
 * order.
 */
#include "engine/skeleton/SkeletonMesh.h"

#include "engine/skeleton/Skeleton.h"

namespace engine {

void BuildMesh(const Skeleton& skeleton, const Affine2D& toSpace, SkeletonMesh& out) {
    out.Clear();
    const SkeletonData& data = skeleton.Data();
    const auto& slots = data.Slots();
    const SkeletonColor tint = skeleton.Color() * skeleton.Skin().tint;
    // The mesh has already been cleared, so a fully transparent skeleton leaves it empty.
    if (tint.a <= 0.0f) {
        return;
    }
    // Quad corners (top-left, top-right, bottom-right, bottom-left) and their texture coordinates.
    static constexpr float kCornerX[4] = {-0.5f, 0.5f, 0.5f, -0.5f};
    static constexpr float kCornerY[4] = {0.5f, 0.5f, -0.5f, -0.5f};
    static constexpr float kU[4] = {0.0f, 1.0f, 1.0f, 0.0f};
    static constexpr float kV[4] = {0.0f, 0.0f, 1.0f, 1.0f};
    for (size_t s = 0; s < slots.size(); ++s) {
        const AttachmentData* attachment = skeleton.SlotAttachment(static_cast<int>(s));
        if (!attachment) {
            continue;
        }
        const SkeletonColor color = tint * skeleton.Pose().slotColors[s];
        if (color.a <= 0.0f) {
            continue;
        }
        // The image size is folded into the scale: width 40 with scaleX 2 gives 80, which puts the
        // corners at -40 and 40 before rotation and offset.
        const Affine2D local = Skeleton::LocalMatrix(attachment->x, attachment->y, attachment->rotation,
                                                     attachment->scaleX * attachment->width,
                                                     attachment->scaleY * attachment->height);
        const Affine2D m =
            Skeleton::Multiply(Skeleton::Multiply(toSpace, skeleton.BoneWorld(slots[s].bone)), local);
        SkeletonMeshPart part;
        part.slot = static_cast<int>(s);
        // The pointer difference is a valid index only while the attachment is an element of the
        // data's own array.
        part.attachment = static_cast<int>(attachment - data.Attachments().data());
        part.data = attachment;
        part.vertexStart = static_cast<uint32_t>(out.vertices.size());
        part.vertexCount = 4;
        part.indexStart = static_cast<uint32_t>(out.indices.size());
        part.indexCount = 6;
        for (int c = 0; c < 4; ++c) {
            SkeletonVertex v;
            m.Apply(kCornerX[c], kCornerY[c], v.x, v.y);
            v.u = kU[c];
            v.v = kV[c];
            v.color = color;
            out.vertices.push_back(v);
        }
        // A second quad has base 4 and so adds 4, 5, 6, 4, 6, 7.
        const int base = static_cast<int>(part.vertexStart);
        for (int i : {0, 1, 2, 0, 2, 3}) {
            out.indices.push_back(base + i);
        }
        out.parts.push_back(part);
    }
}

}  // namespace engine
