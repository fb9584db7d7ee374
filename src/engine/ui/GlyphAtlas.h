#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include <SDL_render.h>
#include <SDL_ttf.h>

#include "engine/math/RectF.h"
#include "engine/render/Texture.h"

namespace engine {

class RenderDevice;

// How far a character moves the pen, in pixels, known without rasterising it.
struct GlyphMetrics {
    float advance = 0.0f;
    bool provided = false;  // the font has the character (a missing one falls back to '?')
};

// A rasterised glyph: its bitmap is `source` on a page, with its top-left at (pen + offsetX,
// baseline + offsetY), y down.
struct Glyph {
    int page = -1;  // -1: nothing to draw (a blank)
    SDL_Rect source{0, 0, 0, 0};
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    float advance = 0.0f;
};

// The glyphs of one font at one pixel size, outline width and weight, rasterised with SDL_ttf the first
// time they are needed and packed into texture pages (white, so vertex colours tint them). Measuring
// (Metrics, Kerning) never rasterises, so layouts can try sizes cheaply.
class GlyphAtlas {
public:
    // Takes ownership of `font`, whose outline (SDL_ttf's stroke) is `outline` pixels. `fillAscent` is the
    // ascent of the same font without outline: outlined glyphs are placed so that they surround the plain
    // ones exactly. `boldShift` > 0 makes this a bold face drawn as a stroke of that width round the
    // plain glyphs: each advance grows by twice it and the glyphs move right by it. SDL_ttf's stroke is a
    // ring, so a bold face also takes the plain font (`plainFont`, owned) to fill the ring's inside.
    GlyphAtlas(RenderDevice& device, TTF_Font* font, int outline, int fillAscent, int boldShift = 0,
               TTF_Font* plainFont = nullptr);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    static constexpr int kPageSize = 512;

    const GlyphMetrics& Metrics(char32_t codepoint);
    // Rasterises on first use.
    const Glyph& Get(char32_t codepoint);
    // Pixels to add between two neighbours (usually zero or negative).
    float Kerning(char32_t previous, char32_t current);

    float Ascent() const { return static_cast<float>(ascent_); }
    float Descent() const { return static_cast<float>(descent_); }  // negative: below the baseline
    float LineHeight() const { return static_cast<float>(lineSkip_); }
    int Outline() const { return outline_; }

    SDL_Texture* PageTexture(int page) const;
    int PageCount() const { return static_cast<int>(pages_.size()); }
    // Glyph bitmaps made so far (a layout cache that works keeps this still).
    int RasterizedCount() const { return rasterized_; }

private:
    char32_t Resolve(char32_t codepoint);
    void MergePlainGlyph(SDL_Surface* stroked, char32_t codepoint);
    bool Place(int width, int height, int& page, SDL_Rect& where);
    bool AddPage();

    RenderDevice& device_;
    TTF_Font* font_;
    TTF_Font* plainFont_;
    int outline_;
    int fillAscent_;
    int boldShift_;
    int ascent_ = 0;
    int descent_ = 0;
    int lineSkip_ = 0;
    std::unordered_map<char32_t, GlyphMetrics> metrics_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::vector<std::shared_ptr<Texture>> pages_;
    // Shelf packing on the newest page.
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
    int rasterized_ = 0;
};

}  // namespace engine
