/*
 * Turns sprites, rectangles and meshes into triangles for an SDL renderer. The immediate drawing
 * methods build their shape in one shared scratch mesh and hand it straight to DrawRaw, the single
 * place that picks the blend mode, counts calls and submits geometry. Clips are stored already
 * intersected, and a clip without area only sets a flag that DrawRaw checks. Reading pixels back
 * gives packed RGBA rows, which SavePng wraps in a surface and writes out.
 */
#include "engine/render/RenderDevice.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include <SDL_image.h>

#include "engine/io/Log.h"
#include "engine/render/SpriteGeometry.h"

namespace engine {

namespace {

// Rounds the edges rather than the size, so rectangles that share an edge still meet after
// rounding. With x 0.4 and w 1.2 the edges 0.4 and 1.6 become 0 and 2, and a neighbour starting at
// 1.6 starts at 2 as well. Negative sizes become 0.
SDL_Rect ToPixelRect(const RectF& r) {
    const int left = static_cast<int>(std::lround(r.x));
    const int top = static_cast<int>(std::lround(r.y));
    const int right = static_cast<int>(std::lround(r.x + r.w));
    const int bottom = static_cast<int>(std::lround(r.y + r.h));
    return SDL_Rect{left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

}  // namespace

// Members are initialised in the order they are declared, so alive_ must stay declared before
// textures_, which is given it here.
RenderDevice::RenderDevice(SDL_Renderer* renderer, SDL_Surface* surface, bool owned)
    : renderer_(renderer),
      surface_(surface),
      owned_(owned),
      alive_(std::make_shared<int>(0)),
      textures_(renderer, alive_) {
    // Untextured triangles use the renderer's own blend mode; without this a translucent fill
    // would overwrite what lies under it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

std::unique_ptr<RenderDevice> RenderDevice::CreateOffscreen(int width, int height) {
    if (width <= 0 || height <= 0) {
        LogError("off-screen target of {}x{} pixels refused", width, height);
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        LogError("off-screen surface failed: {}", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        LogError("software renderer failed: {}", SDL_GetError());
        // No device exists yet to own the surface, so it has to be freed here.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<RenderDevice>(new RenderDevice(renderer, surface, true));
}

std::unique_ptr<RenderDevice> RenderDevice::Wrap(SDL_Renderer* renderer) {
    if (renderer == nullptr) {
        return nullptr;
    }
    // With owned false the destructor leaves the renderer to its owner.
    return std::unique_ptr<RenderDevice>(new RenderDevice(renderer, nullptr, false));
}

RenderDevice::~RenderDevice() {
    // The order matters. Cached textures are dropped while the renderer still exists, and alive_
    // is released before the renderer goes, because SDL destroys a renderer's textures along with
    // it. The surface goes last, since the software renderer draws into it.
    textures_.Clear();
    alive_.reset();
    if (owned_) {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
}

int RenderDevice::Width() const {
    // Stays 0 when SDL cannot tell the size, which ReadPixels treats as nothing to read.
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int RenderDevice::Height() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void RenderDevice::Clear(Color color) {
    const SDL_Color c = color.ToSdl();
    // The clip is asked of the renderer, not taken from clipStack_, so one set outside this class
    // is put back too. clipEmpty_ is not consulted, so the target is filled even under an empty
    // clip.
    const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    SDL_Rect saved{};
    if (clipped) {
        SDL_RenderGetClipRect(renderer_, &saved);
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
    if (clipped) {
        SDL_RenderSetClipRect(renderer_, &saved);
    }
}

void RenderDevice::Present() {
    SDL_RenderPresent(renderer_);
}

void RenderDevice::DrawRaw(SDL_Texture* texture, std::span<const SDL_Vertex> vertices,
                           std::span<const int> indices) {
    // Returns before the counter, so skipped draws do not show up in DrawCalls; a draw that SDL
    // rejects does.
    if (clipEmpty_ || indices.empty() || vertices.empty()) {
        return;
    }
    ++drawCalls_;
    // An image without an alpha channel drawn at full opacity covers what lies under it: it is copied
    // without blending, which the software rasteriser fills several times faster (full-screen
    // backgrounds). A tinted or fading draw of the same image still blends.
    if (texture != nullptr) {
        Uint32 format = 0;
        // Palette formats are excluded because their colours may carry alpha that the format test
        // does not report. A failed query also counts as not opaque, which falls back to blending.
        const bool opaqueImage = SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) == 0 &&
                                 !SDL_ISPIXELFORMAT_ALPHA(format) && !SDL_ISPIXELFORMAT_INDEXED(format);
        const bool opaqueDraw =
            opaqueImage && std::all_of(vertices.begin(), vertices.end(),
                                       [](const SDL_Vertex& v) { return v.color.a == 255; });
        // The blend mode is stored in the texture, so it is set on every draw; an earlier draw may
        // have left the other one.
        SDL_SetTextureBlendMode(texture, opaqueDraw ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    if (SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size())) != 0) {
        LogDebug("geometry not drawn: {}", SDL_GetError());
    }
}

void RenderDevice::DrawMesh(const Texture* texture, std::span<const SDL_Vertex> vertices,
                            std::span<const int> indices) {
    if (texture != nullptr && !texture->IsValid()) {
        return;
    }
    // One bad index drops the whole mesh: with 4 vertices only 0 to 3 are valid. DrawRaw itself
    // makes no such check.
    if (const int* bad = MeshBuffer::FindBadIndex(indices, vertices.size())) {
        LogWarning("mesh with index {} of {} vertices not drawn", *bad, vertices.size());
        return;
    }
    DrawRaw(texture != nullptr ? texture->Handle() : nullptr, vertices, indices);
}

void RenderDevice::DrawMesh(const Texture* texture, const MeshBuffer& mesh) {
    DrawMesh(texture, std::span<const SDL_Vertex>(mesh.vertices), std::span<const int>(mesh.indices));
}

void RenderDevice::DrawSprite(const Sprite& sprite, const Affine2D& toScreen, Color tint) {
    if (!sprite.IsDrawable()) {
        return;
    }
    // The scratch mesh is shared by the immediate methods, so each empties it first and its
    // contents last only until the next such call.
    scratch_.Clear();
    SpriteGeometry::SpriteQuad(scratch_, sprite, toScreen, tint.ToSdl());
    DrawRaw(sprite.GetTexture()->Handle(), scratch_.vertices, scratch_.indices);
}

void RenderDevice::DrawSliced(const Sprite& sprite, const RectF& local, float unitsPerPixel,
                              const Affine2D& toScreen, Color tint) {
    if (!sprite.IsDrawable()) {
        return;
    }
    scratch_.Clear();
    SpriteGeometry::Sliced(scratch_, sprite, local, unitsPerPixel, toScreen, tint.ToSdl());
    DrawRaw(sprite.GetTexture()->Handle(), scratch_.vertices, scratch_.indices);
}

void RenderDevice::DrawFilled(const Sprite& sprite, const RectF& local, FillMethod method, FillOrigin origin,
                              float amount, bool clockwise, const Affine2D& toScreen, Color tint) {
    if (!sprite.IsDrawable()) {
        return;
    }
    scratch_.Clear();
    SpriteGeometry::Filled(scratch_, local, sprite.UvRect(), method, origin, amount, clockwise, toScreen,
                           tint.ToSdl());
    DrawRaw(sprite.GetTexture()->Handle(), scratch_.vertices, scratch_.indices);
}

Affine2D RenderDevice::ScreenRectTransform(const RectF& screenRect) {
    // Flips y and moves the origin to the bottom edge. A 30 x 40 rectangle at (10, 20) gets the
    // offset (10, 60), so local (0, 0) lands on (10, 60) and local (30, 40) on (40, 20).
    return Affine2D{1.0f, 0.0f, 0.0f, -1.0f, screenRect.x, screenRect.y + screenRect.h};
}

void RenderDevice::DrawTexture(const Texture& texture, const RectF& screenRect, Color tint) {
    if (!texture.IsValid()) {
        return;
    }
    scratch_.Clear();
    // The local rectangle starts at (0, 0) because the transform already carries the position;
    // passing screenRect itself would add it twice.
    SpriteGeometry::Quad(scratch_, {0.0f, 0.0f, screenRect.w, screenRect.h}, {0.0f, 0.0f, 1.0f, 1.0f},
                         ScreenRectTransform(screenRect), tint.ToSdl());
    DrawRaw(texture.Handle(), scratch_.vertices, scratch_.indices);
}

void RenderDevice::DrawSpriteRect(const Sprite& sprite, const RectF& screenRect, Color tint) {
    if (!sprite.IsDrawable()) {
        return;
    }
    scratch_.Clear();
    SpriteGeometry::Quad(scratch_, {0.0f, 0.0f, screenRect.w, screenRect.h}, sprite.UvRect(),
                         ScreenRectTransform(screenRect), tint.ToSdl());
    DrawRaw(sprite.GetTexture()->Handle(), scratch_.vertices, scratch_.indices);
}

void RenderDevice::FillRect(const RectF& screenRect, Color color) {
    scratch_.Clear();
    SpriteGeometry::Rect(scratch_, {0.0f, 0.0f, screenRect.w, screenRect.h}, ScreenRectTransform(screenRect),
                         color.ToSdl());
    DrawRaw(nullptr, scratch_.vertices, scratch_.indices);
}

void RenderDevice::FillRoundedRect(const RectF& screenRect, float radius, Color color) {
    scratch_.Clear();
    SpriteGeometry::RoundedRect(scratch_, {0.0f, 0.0f, screenRect.w, screenRect.h}, radius,
                                ScreenRectTransform(screenRect), color.ToSdl(), 8);
    DrawRaw(nullptr, scratch_.vertices, scratch_.indices);
}

void RenderDevice::PushClip(const RectF& screenRect) {
    // Each entry holds the full intersection with those below it, so the top alone is the active
    // clip and popping needs no recalculation.
    const RectF clip = clipStack_.empty() ? screenRect : RectF::Intersect(clipStack_.back(), screenRect);
    clipStack_.push_back(clip);
    ApplyClip(clip);
}

void RenderDevice::PopClip() {
    if (clipStack_.empty()) {
        return;
    }
    clipStack_.pop_back();
    // After the last pop CurrentClip is empty, which turns clipping off.
    ApplyClip(CurrentClip());
}

std::optional<RectF> RenderDevice::CurrentClip() const {
    if (clipStack_.empty()) {
        return std::nullopt;
    }
    return clipStack_.back();
}

void RenderDevice::ApplyClip(const std::optional<RectF>& clip) {
    if (!clip) {
        clipEmpty_ = false;
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect pixels = ToPixelRect(*clip);
    // Tested after rounding: a clip 0.3 wide at x 10 has both edges at 10 and counts as empty. SDL
    // then keeps its previous rectangle, and only this flag holds drawing back until the next
    // ApplyClip.
    clipEmpty_ = pixels.w <= 0 || pixels.h <= 0;
    if (!clipEmpty_) {
        SDL_RenderSetClipRect(renderer_, &pixels);
    }
}

PixelImage RenderDevice::ReadPixels() const {
    PixelImage image;
    const int w = Width();
    const int h = Height();
    if (w <= 0 || h <= 0) {
        return image;
    }
    // Widened before multiplying, so a large target does not overflow int.
    image.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    // ABGR8888 is R, G, B, A in memory order on little-endian machines; RGBA32 names that on either.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), w * 4) != 0) {
        LogError("reading the frame failed: {}", SDL_GetError());
        image.rgba.clear();
        return image;
    }
    // The size is set only after a successful read, so a failed one returns an image whose IsEmpty
    // is true.
    image.width = w;
    image.height = h;
    return image;
}

bool RenderDevice::SavePng(const std::filesystem::path& path) const {
    PixelImage image = ReadPixels();
    if (image.IsEmpty()) {
        return false;
    }
    std::error_code error;
    if (path.has_parent_path()) {
        // The error_code overload does not throw; a folder that could not be made shows up as a
        // failed write below.
        std::filesystem::create_directories(path.parent_path(), error);
    }
    // The surface borrows the pixels of image, which must outlive it; freeing the surface leaves
    // them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.rgba.data(), image.width, image.height,
                                                              32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        LogError("frame surface failed: {}", SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.string().c_str()) == 0;
    if (!ok) {
        LogError("writing '{}' failed: {}", path.string(), IMG_GetError());
    }
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
