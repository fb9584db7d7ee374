/*
 * Compares each new input with the stored one and marks the layout dirty only on a difference.
 * Parsing runs at once, so Parsed() and the character count are current before any build. Layout()
 * then rebuilds once, however many inputs changed.
 */
#include "engine/ui/TextBlock.h"

#include "engine/ui/Font.h"

namespace engine {

void TextBlock::SetFont(std::shared_ptr<Font> font) {
    if (font != font_) {
        font_ = std::move(font);
        dirty_ = true;
    }
}

void TextBlock::SetSpriteSheets(SpriteSheets* sheets) {
    if (sheets != sheets_) {
        sheets_ = sheets;
        dirty_ = true;
    }
}

void TextBlock::SetText(std::string_view utf8) {
    if (utf8 == text_) {
        return;
    }
    text_ = std::string(utf8);
    Reparse();
}

void TextBlock::SetStyle(const TextStyle& style) {
    if (style == style_) {
        return;
    }
    const bool markupChanged = style.richText != style_.richText;
    style_ = style;
    if (markupChanged) {
        // Reads style_.richText, so style_ must be assigned first.
        Reparse();
    }
    dirty_ = true;
}

void TextBlock::SetBoxSize(float width, float height) {
    if (width != boxWidth_ || height != boxHeight_) {
        boxWidth_ = width;
        boxHeight_ = height;
        dirty_ = true;
    }
}

void TextBlock::Reparse() {
    parsed_ = style_.richText ? RichText::Parse(text_) : RichText::Plain(text_);
    dirty_ = true;
}

const TextLayout& TextBlock::Layout() {
    if (dirty_) {
        layout_ =
            font_ ? TextLayout::Build(parsed_, *font_, style_, boxWidth_, boxHeight_, sheets_) : TextLayout{};
        // Cleared after the build, so a build that throws is retried on the next call.
        dirty_ = false;
        ++builds_;
    }
    return layout_;
}

}  // namespace engine
