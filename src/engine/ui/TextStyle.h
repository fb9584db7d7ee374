#pragma once

namespace engine {

enum class TextAlignH { Left, Center, Right };
enum class TextAlignV { Top, Middle, Bottom };

// What shapes a text's layout. Colours are not part of it: they are given when drawing, so a fade or a
// tint never re-lays a label.
struct TextStyle {
    float fontSize = 36.0f;  // pixels
    TextAlignH alignH = TextAlignH::Left;
    TextAlignV alignV = TextAlignV::Top;
    bool wrap = true;           // break lines at blanks (or inside a word too long for a line)
    float lineSpacing = 1.0f;   // times the font's line height
    float outlineWidth = 0.0f;  // pixels; 0 draws no outline
    bool bold = false;
    bool richText = true;  // false shows tags as typed
    // Shrinks the font (down to minFontSize, whole pixels) until the text fits the box.
    bool autoSize = false;
    float minFontSize = 10.0f;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
