#pragma once

#include <span>

#include <SDL_pixels.h>

#include "engine/math/Affine2D.h"
#include "engine/math/Color.h"
#include "engine/math/RectF.h"
#include "engine/render/FillMethod.h"
#include "engine/render/MeshBuffer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Builds the triangles of sprites and shapes into a MeshBuffer. Local rectangles are y-up (origin at the
// bottom-left, as sprites and rect transforms place things); `toScreen` maps local coordinates to screen
// pixels, so rotation, scale, negative scale (flips) and the camera are all one matrix. Texture
// coordinates are 0..1 with v = 0 at the top of the image, so the image's top lands at the rectangle's top.
class SpriteGeometry {
public:
    // One textured quad: `local` shows the `uv` part of a texture.
    static void Quad(MeshBuffer& out, const RectF& local, const RectF& uv, const Affine2D& toScreen,
                     SDL_Color color);
    // The sprite at its own size around its pivot, in units.
    static void SpriteQuad(MeshBuffer& out, const Sprite& sprite, const Affine2D& toScreen, SDL_Color color);

    // 9-slice: the sprite's borders keep their size (`unitsPerPixel` local units per texture pixel: 1 for
    // canvas pixels, 1/pixelsPerUnit in the world) while the edges and the centre stretch to `local`.
    // Borders that do not fit are shrunk in proportion. A sprite without border draws as a plain quad.
    static void Sliced(MeshBuffer& out, const Sprite& sprite, const RectF& local, float unitsPerPixel,
                       const Affine2D& toScreen, SDL_Color color, bool fillCenter = true);

    // The part of `local` (showing `uv`) that `amount` (clamped to 0..1; NaN is 0) of a fill covers.
    // Radial fills sweep clockwise as seen on screen when `clockwise` (y-up local space).
    static void Filled(MeshBuffer& out, const RectF& local, const RectF& uv, FillMethod method,
                       FillOrigin origin, float amount, bool clockwise, const Affine2D& toScreen,
                       SDL_Color color);

    // Untextured shapes.
    static void Rect(MeshBuffer& out, const RectF& local, const Affine2D& toScreen, SDL_Color color);
    // Corners rounded with `radius` (clamped to half the shorter side), `segments` steps per corner.
    static void RoundedRect(MeshBuffer& out, const RectF& local, float radius, const Affine2D& toScreen,
                            SDL_Color color, int segments = 6);

    // A convex polygon given in 0..1 coordinates of `local`/`uv`, drawn as a fan from its first point.
    static void NormalizedFan(MeshBuffer& out, std::span<const Vec2> points, const RectF& local,
                              const RectF& uv, const Affine2D& toScreen, SDL_Color color);
};

}  // namespace engine
