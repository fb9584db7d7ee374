#pragma once

#include <span>
#include <vector>

#include <SDL_render.h>

namespace engine {

// Vertices and triangle indices as SDL_RenderGeometry takes them. Reused from frame to frame: Clear keeps
// the capacity, so building geometry allocates only while the buffers grow.
struct MeshBuffer {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    void Reserve(size_t vertexCount, size_t indexCount) {
        vertices.reserve(vertexCount);
        indices.reserve(indexCount);
    }
    int VertexCount() const { return static_cast<int>(vertices.size()); }
    int IndexCount() const { return static_cast<int>(indices.size()); }
    bool IsEmpty() const { return indices.empty(); }

    // The first index that names no vertex of `vertexCount` (a mesh that must not be drawn), or null.
    static const int* FindBadIndex(std::span<const int> meshIndices, size_t vertexCount) {
        for (const int& index : meshIndices) {
            if (index < 0 || static_cast<size_t>(index) >= vertexCount) {
                return &index;
            }
        }
        return nullptr;
    }
};

}  // namespace engine
