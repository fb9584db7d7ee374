#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <SDL_render.h>

#include "engine/math/Color.h"
#include "engine/math/RectF.h"
#include "engine/render/Texture.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextStyle.h"

namespace engine {

class Font;
class SpriteSheets;

// One textured rectangle of a laid-out text: a glyph, a glyph's outline or an inline sprite. Positions
// are pixels from the top-left of the layout box, y down.
struct TextQuad {
    SDL_Texture* texture = nullptr;
    RectF uv;                    // 0..1, v down
    RectF rect;                  // in the box
    std::optional<Color> color;  // a colour tag's; nothing: the label's colour
    int visibleIndex = 0;        // position in the typing order
    bool isSprite = false;       // sprites are not tinted by the text colour, only faded with it
};

struct TextLine {
    float top = 0.0f;  // from the box top
    float height = 0.0f;
    float baseline = 0.0f;  // from the box top
    float width = 0.0f;     // without trailing blanks
    float left = 0.0f;      // after alignment
};

// A text laid out in a box: lines broken, aligned, and turned into quads ready to draw. Building one
// rasterises any glyph not yet in the font's atlases; drawing it costs no font work at all.
class TextLayout {
public:
    // `sheets` resolves inline sprites (a sprite it cannot find takes its space but draws nothing).
    static TextLayout Build(const RichText& text, Font& font, const TextStyle& style, float boxWidth,
                            float boxHeight, SpriteSheets* sheets);

    const std::vector<TextQuad>& Glyphs() const { return glyphs_; }
    // Drawn before (under) the glyphs.
    const std::vector<TextQuad>& Outlines() const { return outlines_; }
    const std::vector<TextLine>& Lines() const { return lines_; }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    // The widest line and the lines' total height, in pixels.
    float ContentWidth() const { return contentWidth_; }
    float ContentHeight() const { return contentHeight_; }
    // The base size used (smaller than the style's after auto-size).
    float FontSize() const { return fontSize_; }
    int VisibleCharacterCount() const { return visibleCount_; }
    // Whether the text is taller or wider than the box even after auto-size.
    bool Overflows() const { return overflows_; }

private:
    std::vector<TextQuad> glyphs_;
    std::vector<TextQuad> outlines_;
    std::vector<TextLine> lines_;
    std::vector<std::shared_ptr<Texture>> spriteTextures_;  // keeps the sprites' textures alive
    float contentWidth_ = 0.0f;
    float contentHeight_ = 0.0f;
    float fontSize_ = 0.0f;
    int visibleCount_ = 0;
    bool overflows_ = false;
};

}  // namespace engine
