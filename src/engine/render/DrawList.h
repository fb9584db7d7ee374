#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <SDL_render.h>

#include "engine/math/Affine2D.h"
#include "engine/math/Color.h"
#include "engine/math/RectF.h"
#include "engine/render/FillMethod.h"
#include "engine/render/MeshBuffer.h"
#include "engine/render/SortKey.h"
#include "engine/render/Sprite.h"

namespace engine {

class RenderDevice;

// One frame's drawing, collected in any order and drawn sorted by SortKey (insertion order breaks ties).
// Geometry goes into one shared vertex buffer as items are added, so adding an item allocates nothing
// once the buffers have grown to a frame's size; Clear keeps them. Neighbouring items (after sorting)
// with the same texture and clip are drawn in one call. Textures must stay alive until Flush.
class DrawList {
public:
    void Reserve(size_t items, size_t vertices, size_t indices);
    // Forgets the items (and the clip stack), keeping the capacity.
    void Clear();

    // Clip rectangles in screen pixels for the items added until the matching PopClip, intersected with
    // the enclosing clip.
    void PushClip(const RectF& screenRect);
    void PopClip();

    void AddSprite(const SortKey& key, const Sprite& sprite, const Affine2D& toScreen,
                   Color tint = Color::White());
    void AddSliced(const SortKey& key, const Sprite& sprite, const RectF& local, float unitsPerPixel,
                   const Affine2D& toScreen, Color tint = Color::White(), bool fillCenter = true);
    void AddFilled(const SortKey& key, const Sprite& sprite, const RectF& local, FillMethod method,
                   FillOrigin origin, float amount, bool clockwise, const Affine2D& toScreen,
                   Color tint = Color::White());
    void AddRect(const SortKey& key, const RectF& local, const Affine2D& toScreen, Color color);
    void AddRoundedRect(const SortKey& key, const RectF& local, float radius, const Affine2D& toScreen,
                        Color color);
    // Copies an arbitrary triangle mesh (vertices already in screen pixels). Out-of-range indices drop it.
    void AddMesh(const SortKey& key, const Texture* texture, std::span<const SDL_Vertex> vertices,
                 std::span<const int> indices);

    // For callers that build their own geometry (text): Begin returns the buffer to append vertices and
    // absolute indices to (indices may only refer to vertices appended since Begin), End closes the item.
    // Items started with a null texture draw untextured.
    MeshBuffer& Begin(const SortKey& key, SDL_Texture* texture);
    void End();

    size_t ItemCount() const { return items_.size(); }
    const MeshBuffer& Mesh() const { return mesh_; }
    // The items' insertion indices in drawing order.
    const std::vector<uint32_t>& SortedOrder();

    // Draws everything in order and leaves the device's clip as it found it. The list keeps its items.
    void Flush(RenderDevice& device);

private:
    struct Item {
        uint64_t key;
        SDL_Texture* texture;
        int32_t clip;  // index into clips_, -1 for none
        uint32_t vertexStart;
        uint32_t vertexCount;
        uint32_t indexStart;
        uint32_t indexCount;
    };

    void Record(uint64_t key, SDL_Texture* texture, size_t vertexStart, size_t indexStart);

    MeshBuffer mesh_;
    std::vector<Item> items_;
    std::vector<RectF> clips_;
    std::vector<int32_t> clipStack_;
    std::vector<uint32_t> order_;
    MeshBuffer batch_;
    bool sorted_ = false;
    bool open_ = false;
    uint64_t openKey_ = 0;
    SDL_Texture* openTexture_ = nullptr;
    size_t openVertexStart_ = 0;
    size_t openIndexStart_ = 0;
};

}  // namespace engine
