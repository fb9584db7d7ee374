#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/TextStyle.h"

namespace engine {

// A label on a canvas: the text laid out in the element's box with the game font. Sizes are canvas
// units; the text is laid out at the screen's pixel size so it stays sharp at any resolution. The
// layout is rebuilt only when the text, a shaping setting, the box or the screen scale changed: colours,
// fades and the typing count never re-lay it.
class Text : public Graphic {
public:
    float fontSize = 36.0f;
    TextAlignH alignH = TextAlignH::Left;
    TextAlignV alignV = TextAlignV::Top;
    bool wrap = true;
    float lineSpacing = 1.0f;
    bool bold = false;
    bool richText = true;
    float outlineWidth = 0.0f;  // canvas units; 0: none
    Color outlineColor = Color::Black();
    // Characters shown (a typing effect); negative: all.
    int maxVisibleCharacters = -1;
    // Shrinks the font down to autoSizeMin until the text fits the box.
    bool autoSize = false;
    float autoSizeMin = 10.0f;

    Text() { raycastTarget = false; }

    void SetText(std::string_view utf8) { block_.SetText(utf8); }
    const std::string& GetText() const { return block_.Text(); }
    // Characters a typing effect steps through (tags excluded, a sprite counts one).
    int VisibleCharacterCount() const { return block_.VisibleCharacterCount(); }

    // The laid-out text as it is drawn now (after a frame, or after EnsureLayout).
    const TextLayout& EnsureLayout();
    // Layouts built so far (a cache figure for tests).
    int LayoutBuilds() const { return block_.LayoutBuilds(); }
    // The font size used after auto-size, canvas units.
    float RenderedFontSize();

    void Populate(UiDrawContext& context, const UiNode& node) override;
    // The width of the unwrapped text and the height of the text wrapped in the current width.
    Vec2 PreferredSize() override;

private:
    TextStyle StyleAt(float scale) const;
    float Scale() const;
    void Prepare(float scale, Vec2 boxSize);

    TextBlock block_;
    float preparedScale_ = 1.0f;
    // The last preferred-size measure and what it was made for.
    std::string measuredText_;
    TextStyle measuredStyle_;
    float measuredWidth_ = -1.0f;
    Vec2 measured_;
};

}  // namespace engine
