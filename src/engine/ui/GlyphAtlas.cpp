/*
 * Renders glyphs on first use, packs them into texture pages and remembers where each one lies.
 * Get takes the advance from Metrics, renders and trims the glyph, has Place reserve room and
 * uploads the pixels there. Place fills the last page in rows and calls AddPage when it is full.
 * Metrics and Kerning touch no texture, so text can be measured without rendering. Characters the
 * font lacks are drawn as a question mark.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>

#include "engine/io/Log.h"
#include "engine/render/RenderDevice.h"

namespace engine {

namespace {

constexpr int kPadding = 1;  // transparent texels round each glyph so filtering does not bleed

bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u00A0' || c < 0x20 || c == 0x7F;
}

}  // namespace

GlyphAtlas::GlyphAtlas(RenderDevice& device, TTF_Font* font, int outline, int fillAscent, int boldShift,
                       TTF_Font* plainFont)
    : device_(device),
      font_(font),
      plainFont_(plainFont),
      outline_(outline),
      fillAscent_(fillAscent),
      boldShift_(boldShift) {
    // Without a font the atlas still answers: metrics keep their defaults and no glyph gets a
    // picture.
    if (font_ != nullptr) {
        ascent_ = TTF_FontAscent(font_);
        descent_ = TTF_FontDescent(font_);
        lineSkip_ = TTF_FontLineSkip(font_);
        if (outline_ > 0) {
            // Metrics of an outlined font include the outline; lines keep the plain font's spacing.
            ascent_ = fillAscent_;
        }
    }
}

GlyphAtlas::~GlyphAtlas() {
    pages_.clear();
    if (font_ != nullptr) {
        TTF_CloseFont(font_);
    }
    if (plainFont_ != nullptr) {
        TTF_CloseFont(plainFont_);
    }
}

char32_t GlyphAtlas::Resolve(char32_t codepoint) {
    if (font_ == nullptr) {
        return codepoint;
    }
    if (TTF_GlyphIsProvided32(font_, codepoint) != 0) {
        return codepoint;
    }
    return U'?';
}

const GlyphMetrics& GlyphAtlas::Metrics(char32_t codepoint) {
    auto it = metrics_.find(codepoint);
    if (it != metrics_.end()) {
        return it->second;
    }
    GlyphMetrics m;
    // A newline keeps the default metrics, as it has no picture or width of its own.
    if (font_ != nullptr && codepoint != U'\n') {
        const char32_t resolved = codepoint == U'\t' ? U' ' : Resolve(codepoint);
        int minX = 0;
        int maxX = 0;
        int minY = 0;
        int maxY = 0;
        int advance = 0;
        if (TTF_GlyphMetrics32(font_, resolved, &minX, &maxX, &minY, &maxY, &advance) == 0) {
            // A tab is four spaces wide. Bold adds its shift on both sides: an advance of 20 with
            // a shift of 2 becomes 24, and Get moves the picture right by the same shift to centre
            // it in the wider cell.
            m.advance = static_cast<float>(codepoint == U'\t' ? advance * 4 : advance + 2 * boldShift_);
            // False when a question mark stands in for the character; a tab measured as spaces
            // counts as provided.
            m.provided = resolved == codepoint || codepoint == U'\t';
        }
    }
    // Failures are stored as well, so a character is looked up in the font only once.
    return metrics_.emplace(codepoint, m).first->second;
}

float GlyphAtlas::Kerning(char32_t previous, char32_t current) {
    // A previous character of 0 means there is none, as at the start of a line.
    if (font_ == nullptr || previous == 0 || IsBlank(previous) || IsBlank(current)) {
        return 0.0f;
    }
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font_, Resolve(previous), Resolve(current)));
}

SDL_Texture* GlyphAtlas::PageTexture(int page) const {
    if (page < 0 || page >= static_cast<int>(pages_.size())) {
        return nullptr;
    }
    return pages_[static_cast<size_t>(page)]->Handle();
}

bool GlyphAtlas::AddPage() {
    SDL_Texture* handle = SDL_CreateTexture(device_.Handle(), SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
    if (handle == nullptr) {
        LogError("glyph page failed: {}", SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    // A new texture's contents are undefined, and the padding round glyphs is never written later,
    // so the whole page is cleared to transparent first.
    const std::vector<uint32_t> clear(static_cast<size_t>(kPageSize) * kPageSize, 0u);
    SDL_UpdateTexture(handle, nullptr, clear.data(), kPageSize * 4);
    pages_.push_back(std::make_shared<Texture>(handle, "glyphs", device_.Lifetime()));
    // Packing starts afresh at the top left. Room left on earlier pages is not used again.
    shelfX_ = 0;
    shelfY_ = 0;
    shelfHeight_ = 0;
    return true;
}

bool GlyphAtlas::Place(int width, int height, int& page, SDL_Rect& where) {
    // A 10x12 glyph takes a 12x14 cell, and its pixels start one texel in from the cell's corner.
    const int w = width + 2 * kPadding;
    const int h = height + 2 * kPadding;
    // Tested before a page is added, since a glyph too big for an empty page would fit on no new
    // one either.
    if (w > kPageSize || h > kPageSize) {
        return false;
    }
    if (pages_.empty() && !AddPage()) {
        return false;
    }
    // The row is full: the next one starts below the tallest cell placed in this one.
    if (shelfX_ + w > kPageSize) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    // Checked for each glyph, not just on a new row, because a taller glyph can overrun the page
    // in a row where lower ones fitted.
    if (shelfY_ + h > kPageSize) {
        if (!AddPage()) {
            return false;
        }
    }
    page = static_cast<int>(pages_.size()) - 1;
    where = SDL_Rect{shelfX_ + kPadding, shelfY_ + kPadding, width, height};
    shelfX_ += w;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

void GlyphAtlas::MergePlainGlyph(SDL_Surface* stroked, char32_t codepoint) {
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(plainFont_, codepoint, SDL_Color{255, 255, 255, 255});
    // On failure the stroked glyph is simply left as it is.
    if (rendered == nullptr) {
        return;
    }
    SDL_Surface* plain = rendered->format->format != SDL_PIXELFORMAT_ARGB8888
                             ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0)
                             : rendered;
    if (plain != nullptr) {
        // The plain glyph's cell sits `outline_` pixels in from the stroked one's on both axes.
        SDL_LockSurface(stroked);
        SDL_LockSurface(plain);
        // Both loops stop at the edge of either surface, so a size mismatch cannot write outside
        // the stroked one.
        for (int y = 0; y < plain->h && y + outline_ < stroked->h; ++y) {
            const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(plain->pixels) +
                                                                static_cast<ptrdiff_t>(y) * plain->pitch);
            auto* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(stroked->pixels) +
                                                    static_cast<ptrdiff_t>(y + outline_) * stroked->pitch);
            for (int x = 0; x < plain->w && x + outline_ < stroked->w; ++x) {
                // The stronger alpha wins instead of the sum: 128 over 200 gives 200, so soft
                // edges are not thickened and nothing overflows.
                const uint32_t alpha = std::max(src[x] >> 24, dst[x + outline_] >> 24);
                dst[x + outline_] = (alpha << 24) | 0x00FFFFFFu;
            }
        }
        SDL_UnlockSurface(plain);
        SDL_UnlockSurface(stroked);
    }
    // The converted copy is freed only when a conversion took place; otherwise both names point to
    // one surface, which is freed once below.
    if (plain != rendered && plain != nullptr) {
        SDL_FreeSurface(plain);
    }
    SDL_FreeSurface(rendered);
}

const Glyph& GlyphAtlas::Get(char32_t codepoint) {
    auto it = glyphs_.find(codepoint);
    if (it != glyphs_.end()) {
        return it->second;
    }
    Glyph glyph;
    glyph.advance = Metrics(codepoint).advance;
    // Blanks only move the pen, so they take no room on a page.
    if (font_ == nullptr || IsBlank(codepoint)) {
        return glyphs_.emplace(codepoint, glyph).first->second;
    }
    const char32_t resolved = Resolve(codepoint);
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
    TTF_GlyphMetrics32(font_, resolved, &minX, &maxX, &minY, &maxY, &advance);

    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font_, resolved, SDL_Color{255, 255, 255, 255});
    // The loops below read pixels as 32-bit ARGB and the page has the same format, so any other
    // format is converted first.
    SDL_Surface* surface = rendered != nullptr && rendered->format->format != SDL_PIXELFORMAT_ARGB8888
                               ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0)
                               : rendered;
    if (surface == nullptr) {
        LogWarning("glyph U+{:04X} not rendered: {}", static_cast<uint32_t>(codepoint), TTF_GetError());
        // Rendering worked but the conversion did not, so the original surface still has to be
        // freed.
        if (rendered != nullptr) {
            SDL_FreeSurface(rendered);
        }
        // The empty glyph is cached with its advance, so the text keeps its spacing and the
        // failure is not tried and logged again.
        return glyphs_.emplace(codepoint, glyph).first->second;
    }
    if (plainFont_ != nullptr) {
        MergePlainGlyph(surface, resolved);
    }
    // Trim the transparent margin: SDL_ttf renders a whole line's height.
    int left = surface->w;
    // The bounds start inside out, so a surface with no visible pixel leaves right below left and
    // skips the upload.
    int top = surface->h;
    int right = -1;
    int bottom = -1;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                            static_cast<ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] >> 24) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right >= left && bottom >= top) {
        const int w = right - left + 1;
        const int h = bottom - top + 1;
        int page = -1;
        SDL_Rect where{};
        if (Place(w, h, page, where)) {
            // The upload starts at the first visible pixel but keeps the full surface's pitch, so
            // each row skips the trimmed margins.
            const auto* start = static_cast<const uint8_t*>(surface->pixels) +
                                static_cast<ptrdiff_t>(top) * surface->pitch +
                                static_cast<ptrdiff_t>(left) * 4;
            SDL_UpdateTexture(pages_[static_cast<size_t>(page)]->Handle(), &where, start, surface->pitch);
            glyph.page = page;
            glyph.source = where;
            // The surface's left edge is at pen + min(0, left bearing), its top at the line's top; an
            // outlined one reaches `outline` further on each side.
            glyph.offsetX = static_cast<float>(std::min(0, minX) - outline_ + left + boldShift_);
            // Measured from the baseline, negative upwards: a plain ascent of 30, a stroke of 2
            // and 10 trimmed rows give -22.
            glyph.offsetY = static_cast<float>(-(fillAscent_ + outline_) + top);
            ++rasterized_;
        } else {
            LogWarning("glyph U+{:04X} of {}x{} pixels does not fit a glyph page",
                       static_cast<uint32_t>(codepoint), w, h);
        }
    }
    // Unlocked only now, because the upload above reads the surface's pixels directly.
    SDL_UnlockSurface(surface);
    if (surface != rendered) {
        SDL_FreeSurface(surface);
    }
    SDL_FreeSurface(rendered);
    return glyphs_.emplace(codepoint, glyph).first->second;
}

}  // namespace engine
