#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextStyle.h"

namespace engine {

class Font;
class SpriteSheets;

// A label's text with its cached layout: setting the same text, style or box again costs nothing, and the
// layout is rebuilt (lazily, at the next Layout()) only after something that shapes it changed.
class TextBlock {
public:
    TextBlock() = default;
    TextBlock(std::shared_ptr<Font> font, SpriteSheets* sheets) : font_(std::move(font)), sheets_(sheets) {}

    void SetFont(std::shared_ptr<Font> font);
    void SetSpriteSheets(SpriteSheets* sheets);
    void SetText(std::string_view utf8);
    void SetStyle(const TextStyle& style);
    // The box the text is laid out in, pixels; a width of 0 never wraps, a height of 0 never shrinks.
    void SetBoxSize(float width, float height);

    const std::string& Text() const { return text_; }
    const TextStyle& Style() const { return style_; }
    const RichText& Parsed() const { return parsed_; }
    int VisibleCharacterCount() const { return parsed_.VisibleCharacterCount(); }

    // The layout for the current text (empty without font).
    const TextLayout& Layout();
    // Layouts built so far: a cache figure for tests and benchmarks.
    int LayoutBuilds() const { return builds_; }

private:
    void Reparse();

    std::shared_ptr<Font> font_;
    SpriteSheets* sheets_ = nullptr;
    std::string text_;
    RichText parsed_;
    TextStyle style_;
    float boxWidth_ = 0.0f;
    float boxHeight_ = 0.0f;
    TextLayout layout_;
    bool dirty_ = true;
    int builds_ = 0;
};

}  // namespace engine
