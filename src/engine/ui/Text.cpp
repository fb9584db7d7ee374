/*
 * Turns a label's settings and box into a pixel-sized style, hands them to its TextBlock, and
 * passes the resulting layout to TextPainter. Drawing and layout queries both go through Prepare,
 * which must run before block_.Layout() is read. Preferred size takes another path: it builds its
 * own layouts from the block's parsed text and caches the result.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextPainter.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/UiSystem.h"

namespace engine {

float Text::Scale() const {
    return Canvas::ScaleIn(GetWorld());
}

TextStyle Text::StyleAt(float scale) const {
    TextStyle style;
    style.fontSize = std::max(1.0f, fontSize * scale);
    style.alignH = alignH;
    style.alignV = alignV;
    style.wrap = wrap;
    style.lineSpacing = lineSpacing;
    style.outlineWidth = std::max(0.0f, outlineWidth * scale);
    style.bold = bold;
    style.richText = richText;
    style.autoSize = autoSize;
    style.minFontSize = std::max(1.0f, autoSizeMin * scale);
    return style;
}

// Pushes inputs only; the block compares each one and defers the rebuild to Layout(). Without a
// UiSystem the font and sheets stay as last set.
void Text::Prepare(float scale, Vec2 boxSize) {
    if (const UiSystem* ui = GetWorld().FindSystem<engine::UiSystem>()) {
        block_.SetFont(ui->GetFont());
        block_.SetSpriteSheets(ui->Sheets());
    }
    block_.SetStyle(StyleAt(scale));
    block_.SetBoxSize(std::max(0.0f, boxSize.x * scale), std::max(0.0f, boxSize.y * scale));
    preparedScale_ = scale;
}

const TextLayout& Text::EnsureLayout() {
    const RectTransform* rect = GetRectTransform();
    Prepare(Scale(), rect ? rect->Size() : Vec2{0.0f, 0.0f});
    return block_.Layout();
}

// At scale 2 a 36-unit font is asked for at 72 pixels; if auto-size settles on 50, this returns
// 25. EnsureLayout must come first, since it sets preparedScale_.
float Text::RenderedFontSize() {
    const TextLayout& layout = EnsureLayout();
    return preparedScale_ > 0.0f ? layout.FontSize() / preparedScale_ : layout.FontSize();
}

void Text::Populate(UiDrawContext& context, const UiNode& node) {
    // The scale is divided by below, so zero or a negative value falls back to 1.
    const float scale = context.canvasScale > 0.0f ? context.canvasScale : 1.0f;
    Prepare(scale, {node.box.w, node.box.h});
    const TextLayout& layout = block_.Layout();
    if (layout.Glyphs().empty() && layout.Outlines().empty()) {
        return;
    }
    TextPaint paint;
    paint.color = DrawColor(node);
    paint.outlineColor = outlineColor;
    paint.outlineColor.a *= paint.color.a;
    paint.maxVisibleCharacters = maxVisibleCharacters;
    // The layout is in screen-sized pixels: draw it in a space `scale` times the box, shrunk back.
    const RectF box{node.box.x * scale, node.box.y * scale, node.box.w * scale, node.box.h * scale};
    const Affine2D toScreen = node.toScreen * Affine2D::Scale({1.0f / scale, 1.0f / scale});
    TextPainter::Add(context.list, context.key, layout, box, toScreen, paint);
}

Vec2 Text::PreferredSize() {
    const UiSystem* ui = GetWorld().FindSystem<engine::UiSystem>();
    if (ui == nullptr || !ui->GetFont()) {
        return {0.0f, 0.0f};
    }
    const float scale = Scale();
    block_.SetStyle(StyleAt(scale));  // the parse follows the rich-text switch
    TextStyle style = StyleAt(scale);
    // Done on a local copy: switching it off in the block would change its style and force a new
    // layout at the next draw.
    style.autoSize = false;
    const RectTransform* rect = GetRectTransform();
    const float width = rect ? rect->Size().x : 0.0f;
    if (measuredWidth_ == width && measuredText_ == block_.Text() && measuredStyle_ == style) {
        return measured_;
    }
    const RichText& parsed = block_.Parsed();
    Font& font = *ui->GetFont();
    const TextLayout unwrapped = TextLayout::Build(parsed, font, style, 0.0f, 0.0f, ui->Sheets());
    float height = unwrapped.ContentHeight();
    // With width 100 at scale 2, text 300 pixels wide is measured again in 200 pixels for its
    // height, while the reported width stays 300 / 2 = 150.
    if (wrap && width > 0.0f && unwrapped.ContentWidth() > width * scale) {
        height = TextLayout::Build(parsed, font, style, width * scale, 0.0f, ui->Sheets()).ContentHeight();
    }
    measured_ = {unwrapped.ContentWidth() / scale, height / scale};
    measuredText_ = block_.Text();
    measuredStyle_ = style;
    measuredWidth_ = width;
    return measured_;
}

}  // namespace engine
