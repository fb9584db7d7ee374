#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Affine2D.h"
#include "engine/skeleton/SkeletonColor.h"

namespace engine {

class Skeleton;
struct AttachmentData;

// A vertex of a posed skeleton: position in the space BuildMesh was given, texture coordinates within
// the attachment's image region (0,0 its top-left, 1,1 its bottom-right) and the tinted colour.
struct SkeletonVertex {
    float x = 0.0f;
    float y = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
    SkeletonColor color;
};

// The triangles of one drawn attachment, in back-to-front order within the mesh.
struct SkeletonMeshPart {
    int slot = 0;
    int attachment = 0;  // index into the skeleton data's attachments
    const AttachmentData* data = nullptr;
    uint32_t vertexStart = 0;
    uint32_t vertexCount = 0;
    uint32_t indexStart = 0;
    uint32_t indexCount = 0;  // indices are absolute within `vertices`
};

// The geometry of a posed skeleton, reused from frame to frame (Clear keeps the capacity).
struct SkeletonMesh {
    std::vector<SkeletonVertex> vertices;
    std::vector<int> indices;
    std::vector<SkeletonMeshPart> parts;

    void Clear() {
        vertices.clear();
        indices.clear();
        parts.clear();
    }
};

// Replaces `out` with one textured quad per visible attachment, slots in draw order, positions mapped by
// `toSpace` (the skeleton's placement: object to world, or to canvas). Slots without an attachment or
// whose colour is fully transparent are left out.
void BuildMesh(const Skeleton& skeleton, const Affine2D& toSpace, SkeletonMesh& out);

}  // namespace engine
