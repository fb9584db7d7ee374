/*
 * Opens a font file once per size, outline and boldness asked for and keeps a glyph atlas for
 * each. Load finds the file, FromFile proves it opens, and Atlas does the work, making the plain
 * atlas first when a stroked one needs its ascent.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <cmath>

#include <SDL_ttf.h>

#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/RenderDevice.h"

namespace engine {

Font::Font(RenderDevice& device, std::filesystem::path file) : device_(device), file_(std::move(file)) {
    TTF_Init();  // counted: every font holds the library open until it goes
}

Font::~Font() {
    // The atlases close their SDL_ttf fonts as they go, which must happen before the library is
    // released.
    atlases_.clear();
    TTF_Quit();
}

std::shared_ptr<Font> Font::Load(RenderDevice& device, std::string_view resourcePath) {
    auto file = Resources::Find(resourcePath, {".ttf", ".otf"});
    if (!file) {
        LogWarning("font '{}' not found in the resources", resourcePath);
        return nullptr;
    }
    return FromFile(device, *file);
}

std::shared_ptr<Font> Font::FromFile(RenderDevice& device, const std::filesystem::path& file) {
    std::shared_ptr<Font> font(new Font(device, file));
    // Opening once tells whether the file is a font at all.
    if (font->Atlas(16) == nullptr) {
        return nullptr;
    }
    return font;
}

GlyphAtlas* Font::Atlas(int pixelSize, int outline, bool bold) {
    // Clamping comes before the key is built, so requests for 500 and 400 share one atlas.
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    outline = std::clamp(outline, 0, 32);
    const auto key = std::make_tuple(pixelSize, outline, bold);
    if (auto it = atlases_.find(key); it != atlases_.end()) {
        return it->second.get();
    }
    int fillAscent = 0;
    if (outline > 0 || bold) {
        // Stroked atlases borrow the plain ascent so that all variants share a baseline. The
        // nested call asks for no stroke, so it goes no deeper.
        GlyphAtlas* fill = Atlas(pixelSize, 0, false);
        if (fill == nullptr) {
            return nullptr;
        }
        fillAscent = static_cast<int>(fill->Ascent());
    }
    TTF_Font* handle = TTF_OpenFont(file_.string().c_str(), pixelSize);
    if (handle == nullptr) {
        LogWarning("font '{}' could not be opened: {}", file_.string(), TTF_GetError());
        return nullptr;
    }
    TTF_SetFontKerning(handle, 1);
    TTF_SetFontHinting(handle, TTF_HINTING_LIGHT);
    if (outline == 0 && !bold) {
        fillAscent = TTF_FontAscent(handle);
    }
    // Bold is a stroke round the plain glyph: SDL_ttf's own emboldening does nothing on a face that is
    // already bold, as the game's typeface is.
    const int boldShift = bold ? std::max(1, static_cast<int>(std::lround(pixelSize / 24.0))) : 0;
    // At size 48 the bold shift is 2, so an outline of 3 gives a stroke of 5; small sizes still
    // get a shift of 1.
    const int stroke = outline + boldShift;
    if (stroke > 0) {
        TTF_SetFontOutline(handle, stroke);
    }
    TTF_Font* plain = nullptr;
    // Bold without an outline also needs the unstroked glyph to merge in. If this second open
    // fails, the atlas works with the stroke alone.
    if (bold && outline == 0) {
        plain = TTF_OpenFont(file_.string().c_str(), pixelSize);
        if (plain != nullptr) {
            TTF_SetFontKerning(plain, 1);
            TTF_SetFontHinting(plain, TTF_HINTING_LIGHT);
        }
    }
    // The atlas takes over both font handles and closes them.
    auto atlas = std::make_unique<GlyphAtlas>(device_, handle, stroke, fillAscent, boldShift, plain);
    GlyphAtlas* result = atlas.get();
    atlases_.emplace(key, std::move(atlas));
    return result;
}

}  // namespace engine
