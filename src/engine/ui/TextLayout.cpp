/*
 * Breaks parsed text into lines, picks a font size that fits, and emits positioned quads for
 * drawing. Measure flattens the runs into one element per character or sprite, splits those into
 * spans and computes a TextLine for each. Build repeats it at smaller sizes when auto-size needs
 * that, then walks the same spans with a pen to place quads. The two walks must agree on kerning
 * and advance, or alignment drifts from the measured widths. Lines and spans run in parallel, so
 * index l means the same line in both.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteSheets.h"
#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"

namespace engine {

namespace {

constexpr float kFitTolerance = 0.5f;  // pixels of rounding that still count as fitting

bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u00A0';
}

// An inline sprite's empty margin on each side, as a share of its height.
constexpr float kSpriteMarginShare = 0.08f;

// One character or sprite of the text, measured at one size.
struct Element {
    char32_t codepoint = 0;
    // Points into the RichText passed to Build, which must outlive the measurement.
    const RichTextRun* run = nullptr;
    GlyphAtlas* atlas = nullptr;
    int pixelSize = 0;
    const Sprite* sprite = nullptr;
    float kerning = 0.0f;  // to the previous element, dropped at a line start
    float advance = 0.0f;
    float spriteHeight = 0.0f;
    float spriteMargin = 0.0f;  // empty space left and right of a sprite, inside its advance
};

// Indexes into Measured::elements. The newline or blank at which a line was broken belongs to no
// span, so it gets neither width nor quad.
struct LineSpan {
    size_t begin = 0;
    size_t end = 0;  // exclusive
};

struct Measured {
    std::vector<Element> elements;
    std::vector<LineSpan> spans;
    std::vector<TextLine> lines;
    float contentWidth = 0.0f;
    float contentHeight = 0.0f;
    GlyphAtlas* baseAtlas = nullptr;
};

int PixelSize(float size) {
    return std::clamp(static_cast<int>(std::lround(size)), Font::kMinPixelSize, Font::kMaxPixelSize);
}

Measured Measure(const RichText& text, Font& font, const TextStyle& style, float baseSize, float boxWidth,
                 SpriteSheets* sheets) {
    Measured m;
    m.baseAtlas = font.Atlas(PixelSize(baseSize), 0, style.bold);
    m.elements.reserve(static_cast<size_t>(text.VisibleCharacterCount()));
    for (const RichTextRun& run : text.Runs()) {
        const int px = PixelSize(run.size.Resolve(baseSize));
        GlyphAtlas* atlas = font.Atlas(px, 0, style.bold || run.bold);
        if (run.isSprite) {
            Element e;
            e.run = &run;
            e.atlas = atlas;
            e.pixelSize = px;
            e.sprite = sheets != nullptr ? sheets->Find(run.spriteSheet, run.spriteName) : nullptr;
            // Sized to the line: as tall as the font's ascent plus descent, as wide as its aspect asks.
            e.spriteHeight = atlas != nullptr ? atlas->Ascent() - atlas->Descent() : static_cast<float>(px);
            // Stays square when the sprite is missing or has no height, so the text around it
            // still leaves room.
            float aspect = 1.0f;
            if (e.sprite != nullptr && e.sprite->PixelSize().y > 0.0f) {
                aspect = e.sprite->PixelSize().x / e.sprite->PixelSize().y;
            }
            // A little air on both sides, so that an icon never touches the digits beside it.
            e.spriteMargin = e.spriteHeight * kSpriteMarginShare;
            // With ascent 30 and descent -10 the height is 40 and each margin 3.2, so a square
            // sprite advances 46.4 pixels.
            e.advance = e.spriteHeight * aspect + 2.0f * e.spriteMargin;
            m.elements.push_back(e);
            continue;
        }
        for (char32_t c : run.text) {
            Element e;
            e.codepoint = c;
            e.run = &run;
            e.atlas = atlas;
            e.pixelSize = px;
            if (atlas != nullptr && c != U'\n') {
                e.advance = atlas->Metrics(c).advance;
                if (!m.elements.empty()) {
                    const Element& previous = m.elements.back();
                    // Kerning pairs need one shared atlas, so none is applied next to a sprite or
                    // across two atlases.
                    if (previous.atlas == atlas && previous.sprite == nullptr && previous.run != nullptr &&
                        !previous.run->isSprite) {
                        e.kerning = atlas->Kerning(previous.codepoint, c);
                    }
                }
            }
            m.elements.push_back(e);
        }
    }

    // Greedy line breaking: at the last blank that fits, or inside a word longer than a line.
    const bool wrap = style.wrap && boxWidth > 0.0f;
    const std::vector<Element>& els = m.elements;
    size_t lineStart = 0;
    float x = 0.0f;
    constexpr size_t kNoBlank = static_cast<size_t>(-1);
    size_t lastBlank = kNoBlank;
    const auto width = [&](size_t begin, size_t end) {
        float w = 0.0f;
        for (size_t k = begin; k < end; ++k) {
            w += (k == begin ? 0.0f : els[k].kerning) + els[k].advance;
        }
        return w;
    };
    for (size_t i = 0; i < els.size(); ++i) {
        const Element& e = els[i];
        const bool isSprite = e.run != nullptr && e.run->isSprite;
        if (!isSprite && e.codepoint == U'\n') {
            m.spans.push_back({lineStart, i});
            lineStart = i + 1;
            x = 0.0f;
            lastBlank = kNoBlank;
            continue;
        }
        const bool blank = !isSprite && IsBlank(e.codepoint);
        const float step = (i == lineStart ? 0.0f : e.kerning) + e.advance;
        // Blanks do not trigger a break and may hang past the edge. Requiring i > lineStart keeps
        // an element wider than the box on the line it starts instead of breaking before it again.
        // With a 100-pixel box, x = 96 and a step of 6 give 102 > 100.5 and break.
        if (wrap && !blank && i > lineStart && x + step > boxWidth + kFitTolerance) {
            if (lastBlank != kNoBlank && lastBlank >= lineStart) {
                m.spans.push_back({lineStart, lastBlank});
                lineStart = lastBlank + 1;
            } else {
                m.spans.push_back({lineStart, i});
                lineStart = i;
            }
            lastBlank = kNoBlank;
            // The part of the word already passed moves to the new line, so x restarts at its
            // width; that is 0 when i itself starts the line.
            x = width(lineStart, i);
        }
        // Computed again, not taken from step, because a break may have made i the line start and
        // dropped its kerning.
        x += (i == lineStart ? 0.0f : e.kerning) + e.advance;
        if (blank) {
            lastBlank = i;
        }
    }
    // Runs even for empty text or after a final newline, so there is at least one line: "ab\n"
    // gives {0, 2} and {3, 3}.
    m.spans.push_back({lineStart, els.size()});

    float top = 0.0f;
    for (const LineSpan& span : m.spans) {
        float ascent = 0.0f;
        float lineHeight = 0.0f;
        for (size_t k = span.begin; k < span.end; ++k) {
            if (els[k].atlas != nullptr) {
                ascent = std::max(ascent, els[k].atlas->Ascent());
                lineHeight = std::max(lineHeight, els[k].atlas->LineHeight());
            }
        }
        // Empty lines take the base font's height, so a blank row between two newlines keeps its
        // space.
        if (lineHeight <= 0.0f && m.baseAtlas != nullptr) {
            ascent = m.baseAtlas->Ascent();
            lineHeight = m.baseAtlas->LineHeight();
        }
        // Trailing blanks are left out of the width, so centred and right-aligned lines are placed
        // by their visible end.
        size_t visibleEnd = span.end;
        while (visibleEnd > span.begin && els[visibleEnd - 1].run != nullptr &&
               !els[visibleEnd - 1].run->isSprite && IsBlank(els[visibleEnd - 1].codepoint)) {
            --visibleEnd;
        }
        TextLine line;
        line.top = top;
        line.height = lineHeight * std::max(style.lineSpacing, 0.0f);
        // Line spacing scales only the step to the next line; the baseline keeps the full ascent,
        // so extra space falls below the text.
        line.baseline = top + ascent;
        line.width = width(span.begin, visibleEnd);
        m.lines.push_back(line);
        m.contentWidth = std::max(m.contentWidth, line.width);
        top += line.height;
    }
    m.contentHeight = top;
    return m;
}

// Zero means no limit on that side. Width can still fail with wrapping on, when one element is
// wider than the box.
bool Fits(const Measured& m, float boxWidth, float boxHeight) {
    const bool wide = boxWidth > 0.0f && m.contentWidth > boxWidth + kFitTolerance;
    const bool tall = boxHeight > 0.0f && m.contentHeight > boxHeight + kFitTolerance;
    return !wide && !tall;
}

}  // namespace

TextLayout TextLayout::Build(const RichText& text, Font& font, const TextStyle& style, float boxWidth,
                             float boxHeight, SpriteSheets* sheets) {
    TextLayout layout;
    float size = std::max(style.fontSize, 1.0f);
    Measured m = Measure(text, font, style, size, boxWidth, sheets);
    if (style.autoSize && !Fits(m, boxWidth, boxHeight)) {
        // The largest whole size from minFontSize up that fits; the minimum when none does.
        int low = PixelSize(std::min(style.minFontSize, size));
        int high = PixelSize(size) - 1;
        int best = low;
        // Binary search, assuming that a smaller size fits whenever a larger one does. With size
        // 36 and minimum 10 it starts at 10..35 and tries 22; if 25 is the largest that fits, it
        // goes on with 29, 25, 27 and 26 and ends with best = 25. If the minimum is not below the
        // size, the range is empty and best stays low.
        while (low <= high) {
            const int mid = (low + high) / 2;
            if (Fits(Measure(text, font, style, static_cast<float>(mid), boxWidth, sheets), boxWidth,
                     boxHeight)) {
                best = mid;
                low = mid + 1;
            } else {
                high = mid - 1;
            }
        }
        size = static_cast<float>(best);
        m = Measure(text, font, style, size, boxWidth, sheets);
    }
    layout.fontSize_ = size;
    layout.visibleCount_ = static_cast<int>(m.elements.size());
    layout.contentWidth_ = m.contentWidth;
    layout.contentHeight_ = m.contentHeight;
    layout.overflows_ = !Fits(m, boxWidth, boxHeight);

    float offsetY = 0.0f;
    if (style.alignV == TextAlignV::Middle) {
        // Goes negative when the text is taller than the box, so it spills out evenly above and
        // below; 40 pixels of text in 100 start at 30.
        offsetY = (boxHeight - m.contentHeight) * 0.5f;
    } else if (style.alignV == TextAlignV::Bottom) {
        offsetY = boxHeight - m.contentHeight;
    }
    const int outline = static_cast<int>(std::lround(std::max(style.outlineWidth, 0.0f)));
    layout.glyphs_.reserve(m.elements.size());
    if (outline > 0) {
        layout.outlines_.reserve(m.elements.size());
    }

    for (size_t l = 0; l < m.lines.size(); ++l) {
        TextLine line = m.lines[l];
        line.top += offsetY;
        line.baseline += offsetY;
        if (style.alignH == TextAlignH::Center) {
            line.left = (boxWidth - line.width) * 0.5f;
        } else if (style.alignH == TextAlignH::Right) {
            line.left = boxWidth - line.width;
        }
        layout.lines_.push_back(line);

        const LineSpan span = m.spans[l];
        float pen = line.left;
        for (size_t k = span.begin; k < span.end; ++k) {
            const Element& e = m.elements[k];
            if (k != span.begin) {
                pen += e.kerning;
            }
            // Counts over the whole text, newlines and blanks included, so typing stays in step
            // with visibleCount_ although some indexes have no quad.
            const int visibleIndex = static_cast<int>(k);
            if (e.run != nullptr && e.run->isSprite) {
                if (e.sprite != nullptr && e.sprite->IsDrawable()) {
                    TextQuad quad;
                    quad.texture = e.sprite->GetTexture()->Handle();
                    quad.uv = e.sprite->UvRect();
                    const float ascent = e.atlas != nullptr ? e.atlas->Ascent() : e.spriteHeight;
                    quad.rect = {pen + e.spriteMargin, line.baseline - ascent,
                                 e.advance - 2.0f * e.spriteMargin, e.spriteHeight};
                    quad.visibleIndex = visibleIndex;
                    quad.isSprite = true;
                    layout.glyphs_.push_back(quad);
                    // Quads hold raw texture handles, so the layout keeps one shared reference per
                    // sprite texture.
                    if (std::find(layout.spriteTextures_.begin(), layout.spriteTextures_.end(),
                                  e.sprite->GetTexture()) == layout.spriteTextures_.end()) {
                        layout.spriteTextures_.push_back(e.sprite->GetTexture());
                    }
                }
                pen += e.advance;
                continue;
            }
            if (e.atlas == nullptr) {
                continue;
            }
            const auto place = [&](GlyphAtlas& atlas, std::vector<TextQuad>& out) {
                const Glyph& g = atlas.Get(e.codepoint);
                if (g.page < 0) {
                    return;
                }
                const float page = static_cast<float>(GlyphAtlas::kPageSize);
                TextQuad quad;
                quad.texture = atlas.PageTexture(g.page);
                quad.uv = {g.source.x / page, g.source.y / page, g.source.w / page, g.source.h / page};
                quad.rect = {pen + g.offsetX, line.baseline + g.offsetY, static_cast<float>(g.source.w),
                             static_cast<float>(g.source.h)};
                quad.color = e.run->color;
                quad.visibleIndex = visibleIndex;
                out.push_back(quad);
            };
            // The outline glyph comes from a separate atlas with its own offsets but shares this
            // pen and baseline, which keeps it aligned under the fill.
            if (outline > 0) {
                if (GlyphAtlas* outlined = font.Atlas(e.pixelSize, outline, style.bold || e.run->bold)) {
                    place(*outlined, layout.outlines_);
                }
            }
            place(*e.atlas, layout.glyphs_);
            pen += e.advance;
        }
    }
    return layout;
}

}  // namespace engine
