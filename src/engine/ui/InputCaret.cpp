/*
 * Draws the caret bar of a focused input field by finding how wide the text before the caret is.
 * Each draw asks the owning field for its focus, text, caret index and blink start, then measures
 * the prefix with the font size of the Text on the same object. Lengths from the layout are in
 * scaled pixels and are divided by the canvas scale before the bar is added to the draw list in
 * canvas units.
 */
#include "engine/ui/InputCaret.h"

#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Font.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void InputCaret::Populate(UiDrawContext& context, const UiNode& node) {
    InputField* owner = field.Get();
    Text* text = GetComponent<Text>();
    const std::shared_ptr<Font>& font = context.ui.GetFont();
    if (owner == nullptr || !owner->IsFocused() || text == nullptr || !font) {
        return;
    }
    // The bar shows in the first half of each period, so a caret that was just moved is visible at
    // once. At a rate of 0.85 the period is about 1.18 s: on for 0.59 s, then off for as long. A
    // rate of 0 skips this and also avoids the division by zero.
    if (owner->caretBlinkRate > 0.0f) {
        const double period = 1.0 / owner->caretBlinkRate;
        const double phase = std::fmod(std::max(0.0, context.realTime - owner->CaretSince()), period);
        if (phase >= period * 0.5) {
            return;
        }
    }
    const float scale = context.canvasScale > 0.0f ? context.canvasScale : 1.0f;
    const TextLayout& layout = text->EnsureLayout();
    TextStyle style;
    // The size the layout settled on comes first, so that the prefix is measured as large as the
    // text is drawn.
    style.fontSize = layout.FontSize() > 0.0f ? layout.FontSize() : text->fontSize * scale;
    style.bold = text->bold;
    style.richText = false;
    style.wrap = false;

    // The width of the text before the caret; a bar after it keeps trailing blanks in the measure.
    const std::u32string chars = DecodeUtf8(owner->GetText());
    std::string prefix;
    for (int i = 0; i < owner->CaretPosition() && static_cast<size_t>(i) < chars.size(); ++i) {
        AppendUtf8(prefix, chars[static_cast<size_t>(i)]);
    }
    // If "|" measures 4 and "ab |" measures 30, the caret stands 26 after the line's left edge.
    const float bar =
        TextLayout::Build(RichText::Plain("|"), *font, style, 0.0f, 0.0f, nullptr).ContentWidth();
    const float before =
        prefix.empty() ? 0.0f
                       : TextLayout::Build(RichText::Plain(prefix + "|"), *font, style, 0.0f, 0.0f, nullptr)
                                 .ContentWidth() -
                             bar;

    const float boxW = node.box.w * scale;
    const float boxH = node.box.h * scale;
    float left = 0.0f;
    float top = 0.0f;
    float height = style.fontSize * 1.2f;
    if (!layout.Lines().empty()) {
        const TextLine& line = layout.Lines().front();
        left = line.left;
        top = line.top;
        height = line.height;
    } else {
        // Without a line to follow, the alignment places the caret: in a box 50 high, a height of
        // 24 set to Middle gives a top of 13.
        left = text->alignH == TextAlignH::Center ? boxW * 0.5f
                                                  : (text->alignH == TextAlignH::Right ? boxW : 0.0f);
        top = text->alignV == TextAlignV::Middle
                  ? (boxH - height) * 0.5f
                  : (text->alignV == TextAlignV::Bottom ? boxH - height : 0.0f);
    }
    const float x = node.box.x + (left + before) / scale - owner->caretWidth * 0.5f;
    // The layout counts down from the upper edge while canvas y grows upward, so the top is
    // subtracted from the box's greatest y.
    const float yTop = node.box.Bottom() - top / scale;
    Color c = owner->caretColor;
    c.a *= node.alpha;
    context.list.AddRect(context.key, {x, yTop - height / scale, owner->caretWidth, height / scale},
                         node.toScreen, c);
}

}  // namespace engine
