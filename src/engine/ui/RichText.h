#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// A text size from a tag: the label's own size, a pixel size (<size=40>) or a percentage (<size=80%>).
struct RichTextSize {
    enum class Kind { Base, Pixels, Percent };
    Kind kind = Kind::Base;
    float value = 0.0f;

    // The pixel size for a label of `baseSize` pixels.
    float Resolve(float baseSize) const;
    bool operator==(const RichTextSize&) const = default;
};

// A piece of text in one style, or one inline sprite.
struct RichTextRun {
    std::u32string text;  // empty for a sprite
    bool isSprite = false;
    std::string spriteSheet;
    std::string spriteName;
    std::optional<Color> color;  // nothing: the label's colour
    RichTextSize size;
    bool bold = false;

    bool operator==(const RichTextRun&) const = default;
};

// Marked-up label text: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=red> (quotes allowed), <size=N>,
// <size=N%>, <b>, their closing tags, and <sprite="sheet" name="x"> (an inline sprite). Tags are
// case-insensitive. A tag left open applies to the end; a closing tag with nothing open is dropped; an
// unknown or malformed tag (and a '<' that opens no tag) is shown as plain text. Invalid UTF-8 shows as
// U+FFFD.
class RichText {
public:
    RichText() = default;
    static RichText Parse(std::string_view utf8);
    // Everything as plain text, tags included.
    static RichText Plain(std::string_view utf8);

    const std::vector<RichTextRun>& Runs() const { return runs_; }
    // The characters a typing effect steps through: every character outside tags (blanks and line
    // breaks included) plus one per sprite.
    int VisibleCharacterCount() const { return visibleCount_; }
    // The text without tags (a sprite shows as U+FFFC), UTF-8.
    std::string PlainText() const;

private:
    void Append(char32_t c, const std::optional<Color>& color, const RichTextSize& size, bool bold);

    std::vector<RichTextRun> runs_;
    int visibleCount_ = 0;
};

// Decodes UTF-8; malformed sequences become U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);
void AppendUtf8(std::string& out, char32_t c);

}  // namespace engine
