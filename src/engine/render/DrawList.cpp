/*
 * Collects draw items whose vertices and indices share one mesh, then draws them in key order with
 * neighbouring items joined into batches. Each Add method notes where the mesh ends, appends its
 * geometry, and has Record turn the new range into an item under the current clip. Begin and End
 * do the same around geometry the caller appends. Flush sorts and draws but leaves the items in
 * place, so Clear must run before a new set is collected.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/io/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteGeometry.h"

namespace engine {

// A single batch can hold the whole mesh, so batch_ gets the same room as mesh_.
void DrawList::Reserve(size_t items, size_t vertices, size_t indices) {
    items_.reserve(items);
    order_.reserve(items);
    mesh_.Reserve(vertices, indices);
    batch_.Reserve(vertices, indices);
}

void DrawList::Clear() {
    mesh_.Clear();
    items_.clear();
    clips_.clear();
    clipStack_.clear();
    order_.clear();
    sorted_ = false;
    open_ = false;
}

// A nested clip is cut by the one on top of the stack, so it can only shrink. The stack holds
// indices into clips_: push A and B, pop, push C, and C gets index 2, cut by A.
void DrawList::PushClip(const RectF& screenRect) {
    RectF clip = screenRect;
    if (!clipStack_.empty()) {
        clip = RectF::Intersect(clips_[static_cast<size_t>(clipStack_.back())], screenRect);
    }
    clips_.push_back(clip);
    clipStack_.push_back(static_cast<int32_t>(clips_.size() - 1));
}

// The rectangle stays in clips_, because items already recorded refer to it by index. Popping an
// empty stack does nothing.
void DrawList::PopClip() {
    if (!clipStack_.empty()) {
        clipStack_.pop_back();
    }
}

// The item covers everything appended since the two start positions, so they must be taken before
// the geometry is added. If no indices were added there is nothing to draw and no item is made. A
// clip of -1 means none was pushed.
void DrawList::Record(uint64_t key, SDL_Texture* texture, size_t vertexStart, size_t indexStart) {
    const size_t count = mesh_.indices.size() - indexStart;
    if (count == 0) {
        return;
    }
    items_.push_back(Item{key, texture, clipStack_.empty() ? -1 : clipStack_.back(),
                          static_cast<uint32_t>(vertexStart),
                          static_cast<uint32_t>(mesh_.vertices.size() - vertexStart),
                          static_cast<uint32_t>(indexStart), static_cast<uint32_t>(count)});
    sorted_ = false;
}

void DrawList::AddSprite(const SortKey& key, const Sprite& sprite, const Affine2D& toScreen, Color tint) {
    if (!sprite.IsDrawable()) {
        return;
    }
    const size_t vertexStart = mesh_.vertices.size();
    const size_t start = mesh_.indices.size();
    SpriteGeometry::SpriteQuad(mesh_, sprite, toScreen, tint.ToSdl());
    Record(key.Packed(), sprite.GetTexture()->Handle(), vertexStart, start);
}

void DrawList::AddSliced(const SortKey& key, const Sprite& sprite, const RectF& local, float unitsPerPixel,
                         const Affine2D& toScreen, Color tint, bool fillCenter) {
    if (!sprite.IsDrawable()) {
        return;
    }
    const size_t vertexStart = mesh_.vertices.size();
    const size_t start = mesh_.indices.size();
    SpriteGeometry::Sliced(mesh_, sprite, local, unitsPerPixel, toScreen, tint.ToSdl(), fillCenter);
    Record(key.Packed(), sprite.GetTexture()->Handle(), vertexStart, start);
}

void DrawList::AddFilled(const SortKey& key, const Sprite& sprite, const RectF& local, FillMethod method,
                         FillOrigin origin, float amount, bool clockwise, const Affine2D& toScreen,
                         Color tint) {
    if (!sprite.IsDrawable()) {
        return;
    }
    const size_t vertexStart = mesh_.vertices.size();
    const size_t start = mesh_.indices.size();
    SpriteGeometry::Filled(mesh_, local, sprite.UvRect(), method, origin, amount, clockwise, toScreen,
                           tint.ToSdl());
    Record(key.Packed(), sprite.GetTexture()->Handle(), vertexStart, start);
}

void DrawList::AddRect(const SortKey& key, const RectF& local, const Affine2D& toScreen, Color color) {
    const size_t vertexStart = mesh_.vertices.size();
    const size_t start = mesh_.indices.size();
    SpriteGeometry::Rect(mesh_, local, toScreen, color.ToSdl());
    // A null texture marks a plain coloured shape, so such shapes can share a batch with each
    // other.
    Record(key.Packed(), nullptr, vertexStart, start);
}

void DrawList::AddRoundedRect(const SortKey& key, const RectF& local, float radius, const Affine2D& toScreen,
                              Color color) {
    const size_t vertexStart = mesh_.vertices.size();
    const size_t start = mesh_.indices.size();
    SpriteGeometry::RoundedRect(mesh_, local, radius, toScreen, color.ToSdl(), 8);
    Record(key.Packed(), nullptr, vertexStart, start);
}

void DrawList::AddMesh(const SortKey& key, const Texture* texture, std::span<const SDL_Vertex> vertices,
                       std::span<const int> indices) {
    // A null texture is accepted and means plain colour; only a texture that exists but is not
    // valid drops the mesh.
    if (texture != nullptr && !texture->IsValid()) {
        return;
    }
    // Checked before anything is appended: once shifted by base, an index past the end could reach
    // another item's vertices.
    if (const int* bad = MeshBuffer::FindBadIndex(indices, vertices.size())) {
        LogWarning("mesh with index {} of {} vertices dropped", *bad, vertices.size());
        return;
    }
    const int base = mesh_.VertexCount();
    const size_t vertexStart = mesh_.vertices.size();
    const size_t start = mesh_.indices.size();
    mesh_.vertices.insert(mesh_.vertices.end(), vertices.begin(), vertices.end());
    for (int index : indices) {
        // The caller counts from 0 and the shared mesh does not: with 100 vertices already
        // present, index 2 becomes 102.
        mesh_.indices.push_back(base + index);
    }
    Record(key.Packed(), texture != nullptr ? texture->Handle() : nullptr, vertexStart, start);
}

// Returns the shared mesh itself, so the caller's indices must count from its vertex count at this
// point. Do not call an Add method before End, as its geometry would fall into the open range too
// and be drawn twice. A second Begin closes the first.
MeshBuffer& DrawList::Begin(const SortKey& key, SDL_Texture* texture) {
    if (open_) {
        End();
    }
    open_ = true;
    openKey_ = key.Packed();
    openTexture_ = texture;
    openVertexStart_ = mesh_.vertices.size();
    openIndexStart_ = mesh_.indices.size();
    return mesh_;
}

void DrawList::End() {
    if (!open_) {
        return;
    }
    open_ = false;
    // The clip is read by Record, so the item gets the one in force at End, not at Begin.
    Record(openKey_, openTexture_, openVertexStart_, openIndexStart_);
}

const std::vector<uint32_t>& DrawList::SortedOrder() {
    if (!sorted_ || order_.size() != items_.size()) {
        order_.resize(items_.size());
        for (uint32_t i = 0; i < order_.size(); ++i) {
            order_[i] = i;
        }
        std::sort(order_.begin(), order_.end(), [this](uint32_t a, uint32_t b) {
            const uint64_t ka = items_[a].key;
            const uint64_t kb = items_[b].key;
            // std::sort does not keep the order of equals; comparing the positions makes items
            // with equal keys draw in the order they were added.
            return ka != kb ? ka < kb : a < b;
        });
        sorted_ = true;
    }
    return order_;
}

void DrawList::Flush(RenderDevice& device) {
    // An item still open must be recorded before the sort, or it would be left out of this flush.
    End();
    const std::vector<uint32_t>& order = SortedOrder();
    const std::optional<RectF> outer = device.CurrentClip();

    size_t i = 0;
    while (i < order.size()) {
        const Item& first = items_[order[i]];
        batch_.Clear();
        size_t j = i;
        // Each item's vertices are copied next to the batch's others, so one call draws only what it needs.
        while (j < order.size()) {
            const Item& item = items_[order[j]];
            // Only neighbours in sorted order may join, since reaching further would change what
            // covers what: textures A, A, B, A take three draws. Clips are compared by index, so
            // equal rectangles pushed separately still split a batch.
            if (item.texture != first.texture || item.clip != first.clip) {
                break;
            }
            // Taken before the vertices are copied, while the count is still where this item will
            // start. With 4 vertices in the batch and an item starting at 100, shift is -96 and
            // mesh index 101 becomes 5.
            const int shift = batch_.VertexCount() - static_cast<int>(item.vertexStart);
            batch_.vertices.insert(batch_.vertices.end(), mesh_.vertices.begin() + item.vertexStart,
                                   mesh_.vertices.begin() + item.vertexStart + item.vertexCount);
            for (uint32_t k = item.indexStart; k < item.indexStart + item.indexCount; ++k) {
                batch_.indices.push_back(mesh_.indices[k] + shift);
            }
            ++j;
        }
        std::optional<RectF> clip = outer;
        if (first.clip >= 0) {
            const RectF& own = clips_[static_cast<size_t>(first.clip)];
            // The clip the device had on entry still limits every item, alone or intersected with
            // the item's own.
            clip = outer ? RectF::Intersect(*outer, own) : own;
        }
        device.ApplyClip(clip);
        device.DrawRaw(first.texture, batch_.vertices, batch_.indices);
        i = j;
    }
    // Gives the device back the clip it had on entry.
    device.ApplyClip(outer);
}

}  // namespace engine
