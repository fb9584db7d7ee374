/*
 * Batches a layout's quads by texture and sends them either straight to a RenderDevice or into a
 * DrawList. Both routes run the same two passes, outlines then fill, and share ForEachTexture,
 * which finds the batches, and EmitQuads, which fills the mesh for one. These two apply the same
 * Shows test, so no batch is opened for a texture with only hidden quads.
 */
#include "engine/ui/TextPainter.h"

#include <array>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/ui/TextLayout.h"

namespace engine {

namespace {

enum class Pass { Outline, Fill };

// The limit is exclusive: 3 shows indexes 0, 1 and 2, and 0 shows nothing.
bool Shows(const TextQuad& quad, const TextPaint& paint) {
    return paint.maxVisibleCharacters < 0 || quad.visibleIndex < paint.maxVisibleCharacters;
}

SDL_Color QuadColor(const TextQuad& quad, Pass pass, const TextPaint& paint) {
    if (pass == Pass::Outline) {
        return paint.outlineColor.WithAlpha(paint.outlineColor.a * paint.color.a).ToSdl();
    }
    if (quad.isSprite) {
        return Color::White().WithAlpha(paint.color.a).ToSdl();
    }
    // A tag at alpha 0.5 in a label at 0.5 draws at 0.25, so tagged words fade with the rest.
    if (quad.color) {
        return quad.color->WithAlpha(quad.color->a * paint.color.a).ToSdl();
    }
    return paint.color.ToSdl();
}

// Calls emit(texture, quads of that texture) per texture, textures in order of first use, so each texture
// is one draw while glyphs (which do not overlap) keep their look.
template <class Emit>
void ForEachTexture(const std::vector<TextQuad>& quads, const TextPaint& paint, Emit&& emit) {
    std::array<SDL_Texture*, 8> seen{};
    size_t seenCount = 0;
    for (size_t i = 0; i < quads.size(); ++i) {
        SDL_Texture* texture = quads[i].texture;
        if (!Shows(quads[i], paint)) {
            continue;
        }
        bool done = false;
        // Only filled slots are compared; the unused ones are null and would match a quad without
        // a texture.
        for (size_t s = 0; s < seenCount; ++s) {
            done = done || seen[s] == texture;
        }
        if (!done && seenCount == seen.size()) {
            // More textures than the short list holds (rare): look back through the quads instead.
            for (size_t j = 0; j < i && !done; ++j) {
                // An earlier quad that is hidden opened no batch, so it must not count as seen.
                done = quads[j].texture == texture && Shows(quads[j], paint);
            }
        }
        if (done) {
            continue;
        }
        if (seenCount < seen.size()) {
            seen[seenCount++] = texture;
        }
        // Index i is the first shown quad of this texture, so EmitQuads can start there.
        emit(texture, i);
    }
}

void EmitQuads(MeshBuffer& out, const std::vector<TextQuad>& quads, size_t from, SDL_Texture* texture,
               Pass pass, const RectF& box, const Affine2D& toScreen, const TextPaint& paint) {
    for (size_t i = from; i < quads.size(); ++i) {
        const TextQuad& quad = quads[i];
        if (quad.texture != texture || !Shows(quad, paint)) {
            continue;
        }
        // Flips y: in a box at y = 0 with height 100, a quad 10 from the top and 20 tall gets 100
        // - 10 - 20 = 70 as its lower edge.
        const RectF local{box.x + quad.rect.x, box.y + box.h - quad.rect.y - quad.rect.h, quad.rect.w,
                          quad.rect.h};
        SpriteGeometry::Quad(out, local, quad.uv, toScreen, QuadColor(quad, pass, paint));
    }
}

}  // namespace

void TextPainter::Draw(RenderDevice& device, const TextLayout& layout, const RectF& box,
                       const Affine2D& toScreen, const TextPaint& paint) {
    // One buffer per thread, reused for each batch, so it must be cleared before every fill.
    thread_local MeshBuffer scratch;
    const auto pass = [&](const std::vector<TextQuad>& quads, Pass kind) {
        ForEachTexture(quads, paint, [&](SDL_Texture* texture, size_t from) {
            scratch.Clear();
            EmitQuads(scratch, quads, from, texture, kind, box, toScreen, paint);
            device.DrawRaw(texture, scratch.vertices, scratch.indices);
        });
    };
    pass(layout.Outlines(), Pass::Outline);
    pass(layout.Glyphs(), Pass::Fill);
}

void TextPainter::Add(DrawList& list, const SortKey& key, const TextLayout& layout, const RectF& box,
                      const Affine2D& toScreen, const TextPaint& paint) {
    const auto pass = [&](const std::vector<TextQuad>& quads, Pass kind) {
        ForEachTexture(quads, paint, [&](SDL_Texture* texture, size_t from) {
            MeshBuffer& mesh = list.Begin(key, texture);
            EmitQuads(mesh, quads, from, texture, kind, box, toScreen, paint);
            list.End();
        });
    };
    // Both passes use the same key, so only this order of adding can put outlines under glyphs.
    pass(layout.Outlines(), Pass::Outline);
    pass(layout.Glyphs(), Pass::Fill);
}

void TextPainter::DrawInScreenRect(RenderDevice& device, const TextLayout& layout, const RectF& screenRect,
                                   const TextPaint& paint) {
    Draw(device, layout, {0.0f, 0.0f, screenRect.w, screenRect.h},
         RenderDevice::ScreenRectTransform(screenRect), paint);
}

}  // namespace engine
