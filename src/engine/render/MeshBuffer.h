#pragma once

#include <SDL_render.h>

#include <vector>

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
};

}  // namespace engine
