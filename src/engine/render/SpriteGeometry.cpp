/*
 * Turns sprites and shapes into vertices and triangle indices appended to a MeshBuffer. The
 * builders work in y-up local space and send their points through MakeVertex, which applies the
 * screen matrix and clamps the texture coordinates. Quad is the fallback for sprites without
 * borders, full fills and rectangles without rounding, while radial fills end in NormalizedFan.
 * Indices count from the start of the buffer, so a builder reads the vertex count before it
 * appends and adds that base to its indices; this lets many shapes share one buffer.
 */
#include "engine/render/SpriteGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Texture coordinates are kept inside 0..1: SDL refuses a whole mesh over one rounding error past 1.
SDL_Vertex MakeVertex(const Affine2D& m, Vec2 local, Vec2 uv, SDL_Color color) {
    const Vec2 p = m.Apply(local);
    return SDL_Vertex{SDL_FPoint{p.x, p.y}, color,
                      SDL_FPoint{std::clamp(uv.x, 0.0f, 1.0f), std::clamp(uv.y, 0.0f, 1.0f)}};
}

// Local y-up position and texture coordinate of a point given in 0..1 of the rectangle.
Vec2 LocalAt(const RectF& local, Vec2 n) {
    return {local.x + n.x * local.w, local.y + n.y * local.h};
}
Vec2 UvAt(const RectF& uv, Vec2 n) {
    // Local y grows upwards but v grows downwards, hence 1 - n.y: n.y = 0, the bottom edge, gives
    // uv.y + uv.h.
    return {uv.x + n.x * uv.w, uv.y + (1.0f - n.y) * uv.h};
}

float Clamp01(float v) {
    // The negated test also catches NaN, which fails every comparison and so becomes 0.
    if (!(v > 0.0f)) {
        return 0.0f;
    }
    return v > 1.0f ? 1.0f : v;
}

// Where a ray from the centre of the unit square at `degrees` leaves it.
Vec2 SquareEdgePoint(double degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    const double cs = std::cos(radians);
    const double sn = std::sin(radians);
    // Stretches the unit direction until its longer component is 0.5. At 0 degrees this gives (1,
    // 0.5); at 45 degrees reach is about 0.707 and the point is the corner (1, 1). The larger of
    // the two absolute values is at least about 0.707, so the division never meets zero.
    const double reach = 0.5 / std::max(std::abs(cs), std::abs(sn));
    return {static_cast<float>(0.5 + cs * reach), static_cast<float>(0.5 + sn * reach)};
}

}  // namespace

void SpriteGeometry::Quad(MeshBuffer& out, const RectF& local, const RectF& uv, const Affine2D& toScreen,
                          SDL_Color color) {
    const int base = out.VertexCount();
    // Corner order is bottom-left, bottom-right, top-right, top-left; the bottom pair takes uv.y +
    // uv.h because v runs downwards. The index list below relies on this order.
    const std::array<SDL_Vertex, 4> corners{
        MakeVertex(toScreen, {local.x, local.y}, {uv.x, uv.y + uv.h}, color),
        MakeVertex(toScreen, {local.x + local.w, local.y}, {uv.x + uv.w, uv.y + uv.h}, color),
        MakeVertex(toScreen, {local.x + local.w, local.y + local.h}, {uv.x + uv.w, uv.y}, color),
        MakeVertex(toScreen, {local.x, local.y + local.h}, {uv.x, uv.y}, color)};
    out.vertices.insert(out.vertices.end(), corners.begin(), corners.end());
    // Split along the bottom-right to top-left diagonal: SDL's software renderer takes the other split for a
    // plain rectangle copy and then loses quarter turns (they come out mirrored).
    const std::array<int, 6> quad{base, base + 1, base + 3, base + 1, base + 2, base + 3};
    out.indices.insert(out.indices.end(), quad.begin(), quad.end());
}

void SpriteGeometry::SpriteQuad(MeshBuffer& out, const Sprite& sprite, const Affine2D& toScreen,
                                SDL_Color color) {
    Quad(out, sprite.LocalBounds(), sprite.UvRect(), toScreen, color);
}

void SpriteGeometry::Sliced(MeshBuffer& out, const Sprite& sprite, const RectF& local, float unitsPerPixel,
                            const Affine2D& toScreen, SDL_Color color, bool fillCenter) {
    const SpriteBorder& border = sprite.Border();
    const RectF uv = sprite.UvRect();
    if (border.IsZero() || !sprite.GetTexture() || sprite.GetTexture()->Width() <= 0) {
        Quad(out, local, uv, toScreen, color);
        return;
    }
    const float texW = static_cast<float>(sprite.GetTexture()->Width());
    const float texH = static_cast<float>(sprite.GetTexture()->Height());
    // Zero, negative and NaN scales fall back to one local unit per pixel. With 0.01, a 24 pixel
    // border becomes 0.24 units wide.
    const float upp = unitsPerPixel > 0.0f ? unitsPerPixel : 1.0f;
    float left = std::max(border.left, 0.0f) * upp;
    float right = std::max(border.right, 0.0f) * upp;
    float bottom = std::max(border.bottom, 0.0f) * upp;
    float top = std::max(border.top, 0.0f) * upp;
    const float width = std::abs(local.w);
    const float height = std::abs(local.h);
    // Borders of 24 and 24 in a width of 24 shrink by 0.5 to 12 each, so they meet in the middle
    // and the centre column has no width. Testing the sum against zero keeps the division valid.
    if (left + right > width && left + right > 0.0f) {
        const float shrink = width / (left + right);
        left *= shrink;
        right *= shrink;
    }
    if (bottom + top > height && bottom + top > 0.0f) {
        const float shrink = height / (bottom + top);
        bottom *= shrink;
        top *= shrink;
    }
    const std::array<float, 4> xs{local.x, local.x + left, local.x + local.w - right, local.x + local.w};
    const std::array<float, 4> ys{local.y, local.y + bottom, local.y + local.h - top, local.y + local.h};
    // The texture cuts use the full border even when the local border was shrunk, so the border
    // picture is scaled down rather than cropped. Border pixels are divided by the whole texture's
    // size, since uv is relative to the whole texture and not to the sprite's region.
    const std::array<float, 4> us{uv.x, uv.x + border.left / texW, uv.x + uv.w - border.right / texW,
                                  uv.x + uv.w};
    const std::array<float, 4> vs{uv.y + uv.h, uv.y + uv.h - border.bottom / texH, uv.y + border.top / texH,
                                  uv.y};

    const int base = out.VertexCount();
    // An upright slice grid is snapped to whole pixels: the software rasteriser leaves a pixel column
    // or row uncovered where two pieces meet at a fractional pixel, a seam across the whole frame.
    const bool upright = toScreen.b == 0.0f && toScreen.c == 0.0f;
    // Sixteen shared grid points, row by row from the bottom-left. All are written even if some
    // cells are left out below, because the index arithmetic assumes four points per row.
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            SDL_Vertex vertex = MakeVertex(toScreen, {xs[col], ys[row]}, {us[col], vs[row]}, color);
            if (upright) {
                vertex.position.x = std::round(vertex.position.x);
                vertex.position.y = std::round(vertex.position.y);
            }
            out.vertices.push_back(vertex);
        }
    }
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (!fillCenter && row == 1 && col == 1) {
                continue;
            }
            if (xs[col + 1] == xs[col] || ys[row + 1] == ys[row]) {
                continue;  // a border shrunk to nothing
            }
            // The point above lies four further on. For row 1, col 2 the corners are base + 6, +
            // 7, + 11 and + 10, counter-clockwise in local space from the bottom-left.
            const int i0 = base + row * 4 + col;
            const int i1 = i0 + 1;
            const int i2 = i0 + 5;
            const int i3 = i0 + 4;
            out.indices.insert(out.indices.end(), {i0, i1, i3, i1, i2, i3});  // split as in Quad
        }
    }
}

void SpriteGeometry::Filled(MeshBuffer& out, const RectF& local, const RectF& uv, FillMethod method,
                            FillOrigin origin, float amount, bool clockwise, const Affine2D& toScreen,
                            SDL_Color color) {
    const float fill = Clamp01(amount);
    // An empty fill adds no vertices at all, and a full one is a plain quad, so the cases below
    // deal only with amounts strictly between 0 and 1.
    if (fill <= 0.0f) {
        return;
    }
    if (fill >= 1.0f) {
        Quad(out, local, uv, toScreen, color);
        return;
    }
    switch (method) {
        case FillMethod::Horizontal: {
            // Any origin other than Right fills from the left. At 0.25 from the right, n0 is 0.75,
            // and rectangle and texture are cut by the same fraction, so the image is cropped and
            // not squeezed.
            const bool fromRight = origin == FillOrigin::Right;
            const float n0 = fromRight ? 1.0f - fill : 0.0f;
            const RectF part{local.x + n0 * local.w, local.y, fill * local.w, local.h};
            const RectF partUv{uv.x + n0 * uv.w, uv.y, fill * uv.w, uv.h};
            Quad(out, part, partUv, toScreen, color);
            return;
        }
        case FillMethod::Vertical: {
            // Any origin other than Top fills from the bottom. At 0.25 from the bottom, n0 is 0
            // and the texture strip starts 0.75 down the image; from the top, n0 is 0.75 and it
            // starts at 0.
            const bool fromTop = origin == FillOrigin::Top;
            const float n0 = fromTop ? 1.0f - fill : 0.0f;
            const RectF part{local.x, local.y + n0 * local.h, local.w, fill * local.h};
            // v runs top-down: the strip's top edge is at 1 - (n0 + fill) of the image from the top.
            const RectF partUv{uv.x, uv.y + (1.0f - n0 - fill) * uv.h, uv.w, fill * uv.h};
            Quad(out, part, partUv, toScreen, color);
            return;
        }
        case FillMethod::Radial360: {
            // Angles are in degrees, counter-clockwise from the right in y-up space, so -90 points
            // to the middle of the bottom edge.
            double start = -90.0;
            switch (origin) {
                case FillOrigin::Bottom:
                    start = -90.0;
                    break;
                case FillOrigin::Right:
                    start = 0.0;
                    break;
                case FillOrigin::Top:
                    start = 90.0;
                    break;
                case FillOrigin::Left:
                    start = 180.0;
                    break;
            }
            const double direction = clockwise ? -1.0 : 1.0;
            const double sweep = static_cast<double>(fill) * 360.0;
            // Centre, start point, the corners passed on the way, end point: star-shaped round the centre.
            std::array<Vec2, 8> points{};
            size_t count = 0;
            points[count++] = {0.5f, 0.5f};
            points[count++] = SquareEdgePoint(start);
            std::array<double, 4> cornerDeltas{};
            size_t corners = 0;
            for (double corner : {45.0, 135.0, 225.0, 315.0}) {
                // Distance from the start to this corner along the sweep, brought into the range
                // above 0 up to 360. Clockwise from the bottom, the corner at 225 gives -(225 +
                // 90) = -315, which becomes 45.
                double delta = std::fmod(direction * (corner - start), 360.0);
                if (delta <= 0.0) {
                    delta += 360.0;
                }
                // Strictly less, because a sweep ending exactly on a corner already gets that
                // point as its end: 0.125 from the bottom sweeps 45 degrees.
                if (delta < sweep) {
                    cornerDeltas[corners++] = delta;
                }
            }
            // Insertion sort into sweep order; the loop above visits corners by angle, not by
            // distance. Half a fill clockwise from the bottom collects 135 and then 45, and
            // unsorted points would make the fan fold over itself.
            for (size_t i = 1; i < corners; ++i) {
                for (size_t k = i; k > 0 && cornerDeltas[k - 1] > cornerDeltas[k]; --k) {
                    std::swap(cornerDeltas[k - 1], cornerDeltas[k]);
                }
            }
            for (size_t i = 0; i < corners; ++i) {
                points[count++] = SquareEdgePoint(start + direction * cornerDeltas[i]);
            }
            points[count++] = SquareEdgePoint(start + direction * sweep);
            NormalizedFan(out, std::span<const Vec2>(points.data(), count), local, uv, toScreen, color);
            return;
        }
    }
}

void SpriteGeometry::Rect(MeshBuffer& out, const RectF& local, const Affine2D& toScreen, SDL_Color color) {
    Quad(out, local, RectF{}, toScreen, color);
}

void SpriteGeometry::RoundedRect(MeshBuffer& out, const RectF& local, float radius, const Affine2D& toScreen,
                                 SDL_Color color, int segments) {
    const float limit = std::min(std::abs(local.w), std::abs(local.h)) * 0.5f;
    const float r = std::min(radius, limit);
    // The negated test also sends a NaN radius to the plain rectangle, and segments below 1 never
    // reach the division by segments.
    if (!(r > 0.0f) || segments < 1) {
        Rect(out, local, toScreen, color);
        return;
    }
    const int base = out.VertexCount();
    out.vertices.push_back(MakeVertex(toScreen, local.Center(), {}, color));
    // Corner centres counter-clockwise from the bottom-right, each swept through a quarter turn.
    const std::array<Vec2, 4> centres{
        Vec2{local.x + local.w - r, local.y + r}, Vec2{local.x + local.w - r, local.y + local.h - r},
        Vec2{local.x + r, local.y + local.h - r}, Vec2{local.x + r, local.y + r}};
    for (int corner = 0; corner < 4; ++corner) {
        // Corner 0 sweeps from straight down to the right, and each later corner starts where the
        // previous one ended. The straight sides need no vertices of their own: they join the last
        // point of one arc to the first of the next.
        const double startAngle = -90.0 + 90.0 * corner;
        // Both ends of the arc are included, which makes segments + 1 points per corner.
        for (int step = 0; step <= segments; ++step) {
            const double radians = (startAngle + 90.0 * step / segments) * std::numbers::pi / 180.0;
            const Vec2 p{centres[corner].x + r * static_cast<float>(std::cos(radians)),
                         centres[corner].y + r * static_cast<float>(std::sin(radians))};
            out.vertices.push_back(MakeVertex(toScreen, p, {}, color));
        }
    }
    const int ring = 4 * (segments + 1);
    for (int i = 0; i < ring; ++i) {
        // The modulo closes the ring. With 6 segments the ring has 28 points, and the last
        // triangle joins base + 28 back to base + 1.
        out.indices.insert(out.indices.end(), {base, base + 1 + i, base + 1 + (i + 1) % ring});
    }
}

void SpriteGeometry::NormalizedFan(MeshBuffer& out, std::span<const Vec2> points, const RectF& local,
                                   const RectF& uv, const Affine2D& toScreen, SDL_Color color) {
    // Returning before anything is appended leaves no stray vertices in the buffer.
    if (points.size() < 3) {
        return;
    }
    const int base = out.VertexCount();
    for (Vec2 n : points) {
        out.vertices.push_back(MakeVertex(toScreen, LocalAt(local, n), UvAt(uv, n), color));
    }
    // Five points give three triangles: 0-1-2, 0-2-3 and 0-3-4, each counted from base.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
        out.indices.insert(out.indices.end(), {base, base + i, base + i + 1});
    }
}

}  // namespace engine
