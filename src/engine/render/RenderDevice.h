#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <SDL_render.h>

#include "engine/math/Affine2D.h"
#include "engine/math/Color.h"
#include "engine/math/RectF.h"
#include "engine/render/FillMethod.h"
#include "engine/render/MeshBuffer.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace engine {

// The drawing surface: an SDL_Renderer on a window, or a software renderer on an off-screen surface for
// headless runs and picture tests (both draw the same frames). Everything is drawn as triangles through
// SDL_RenderGeometry. Screen coordinates are pixels with the origin at the top-left, y down.
class RenderDevice {
public:
    // A software renderer drawing into a new width x height RGBA surface. Null when SDL refuses.
    static std::unique_ptr<RenderDevice> CreateOffscreen(int width, int height);
    // Uses a renderer someone else owns (the app shell's); it must outlive the device.
    static std::unique_ptr<RenderDevice> Wrap(SDL_Renderer* renderer);

    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    SDL_Renderer* Handle() const { return renderer_; }
    // The output size in pixels.
    int Width() const;
    int Height() const;
    RectF ScreenRect() const {
        return {0.0f, 0.0f, static_cast<float>(Width()), static_cast<float>(Height())};
    }

    // Images by resource path, made with this renderer.
    TextureCache& Textures() { return textures_; }
    // Expires when the device goes; textures made with Handle() take it so they never free twice.
    std::weak_ptr<const void> Lifetime() const { return alive_; }

    // Fills the whole target (ignores the clip).
    void Clear(Color color);
    void Present();

    // Draws triangles; a null or invalid texture draws them untextured (vertex colours only) when
    // `texture` is null, and draws nothing when it is a texture that failed to load.
    void DrawMesh(const Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices);
    void DrawMesh(const Texture* texture, const MeshBuffer& mesh);
    // The raw form the draw list uses: indices into `vertices` (all must be in range).
    void DrawRaw(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices);

    // Immediate drawing. `toScreen` maps the sprite's local y-up units to pixels.
    void DrawSprite(const Sprite& sprite, const Affine2D& toScreen, Color tint = Color::White());
    void DrawSliced(const Sprite& sprite, const RectF& local, float unitsPerPixel, const Affine2D& toScreen,
                    Color tint = Color::White());
    void DrawFilled(const Sprite& sprite, const RectF& local, FillMethod method, FillOrigin origin,
                    float amount, bool clockwise, const Affine2D& toScreen, Color tint = Color::White());
    // A texture (or sprite) stretched over a screen rectangle (y down).
    void DrawTexture(const Texture& texture, const RectF& screenRect, Color tint = Color::White());
    void DrawSpriteRect(const Sprite& sprite, const RectF& screenRect, Color tint = Color::White());
    void FillRect(const RectF& screenRect, Color color);
    void FillRoundedRect(const RectF& screenRect, float radius, Color color);

    // Rectangular clip masks in screen pixels. Each pushed rectangle is intersected with the current one;
    // an empty intersection draws nothing until it is popped. Popping an empty stack does nothing.
    void PushClip(const RectF& screenRect);
    void PopClip();
    int ClipDepth() const { return static_cast<int>(clipStack_.size()); }
    std::optional<RectF> CurrentClip() const;
    // Sets the clip directly (nothing: no clip), bypassing the stack; the draw list uses it while flushing.
    void ApplyClip(const std::optional<RectF>& clip);

    // Maps a screen rectangle (y down) to a y-up local space of its own size: local (0,0) is its bottom-left.
    static Affine2D ScreenRectTransform(const RectF& screenRect);

    // Reads back what the target holds (before Present: the back buffer is undefined afterwards).
    PixelImage ReadPixels() const;
    // Writes the target as PNG, creating missing folders. False (logged) on failure.
    bool SavePng(const std::filesystem::path& path) const;

    // SDL_RenderGeometry calls since the last reset (a batching figure for benchmarks and tests).
    int DrawCalls() const { return drawCalls_; }
    void ResetDrawCalls() { drawCalls_ = 0; }

private:
    RenderDevice(SDL_Renderer* renderer, SDL_Surface* surface, bool owned);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // the off-screen target, owned
    bool owned_ = false;
    std::shared_ptr<const void> alive_;
    TextureCache textures_;
    std::vector<RectF> clipStack_;
    bool clipEmpty_ = false;  // the active clip has no area: draw nothing
    MeshBuffer scratch_;
    int drawCalls_ = 0;
};

}  // namespace engine
