#pragma once

#include "engine/math/Affine2D.h"
#include "engine/math/Color.h"
#include "engine/math/RectF.h"
#include "engine/render/SortKey.h"

namespace engine {

class DrawList;
class RenderDevice;
class TextLayout;

// How a laid-out text is drawn: its colour (a colour tag overrides it, keeping its alpha multiplied by
// this colour's), its outline's colour, and how many characters show (a typing effect; negative: all).
struct TextPaint {
    Color color = Color::White();
    Color outlineColor = Color::Black();
    int maxVisibleCharacters = -1;
};

// Turns a TextLayout into quads: outlines first, then glyphs and inline sprites. `box` is the layout box
// in the caller's y-up local space (its top edge is the layout's y = 0) and `toScreen` maps that space to
// pixels; for plain screen drawing use RenderDevice::ScreenRectTransform(box) with box at (0, 0).
class TextPainter {
public:
    static void Draw(RenderDevice& device, const TextLayout& layout, const RectF& box,
                     const Affine2D& toScreen, const TextPaint& paint = {});
    static void Add(DrawList& list, const SortKey& key, const TextLayout& layout, const RectF& box,
                    const Affine2D& toScreen, const TextPaint& paint = {});
    // Draws a text straight onto a screen rectangle (y down), as debug overlays and loading screens do.
    static void DrawInScreenRect(RenderDevice& device, const TextLayout& layout, const RectF& screenRect,
                                 const TextPaint& paint = {});
};

}  // namespace engine
