/*
 * Builds dialog layouts in code. Register files a builder under a path, the key by which a dialog
 * is later instantiated. AddRect is the base of the other helpers, which put images, texts and
 * buttons on the rectangle it makes. BuildFrame uses them to assemble the standard window below a
 * root, fills the DialogFrame handles as the parts are made, and returns the frame, the window and
 * the content object.
 */
#include "ui/dialogs/DialogTemplates.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/DialogContentBox.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/widgets/GameButton.h"

namespace deadrock {

namespace {

// The window sprite's border and the ribbon's stretch-across insets, in texture pixels.
constexpr engine::SpriteBorder kWindowBorder{72.0f, 80.0f, 72.0f, 72.0f};
constexpr engine::SpriteBorder kHeaderBorder{130.0f, 0.0f, 130.0f, 0.0f};
constexpr engine::SpriteBorder kButtonBorder{40.0f, 46.0f, 40.0f, 40.0f};

}  // namespace

void DialogTemplates::Register(engine::World& world, std::string_view path,
                               engine::World::TemplateBuilder builder) {
    // The first builder for a path wins; a repeated registration is ignored and its builder
    // dropped.
    if (!world.HasTemplate(path)) {
        world.RegisterTemplate(std::string(path), std::move(builder));
    }
}

engine::RectTransform& DialogTemplates::AddRect(engine::GameObject& parent, std::string name,
                                                engine::Vec2 position, engine::Vec2 size,
                                                engine::Vec2 anchor) {
    auto& rect = parent.CreateChild(std::move(name)).AddComponent<engine::RectTransform>();
    // With both anchors on one point, sizeDelta is the full size and the position is an offset
    // from that point, whatever the parent's size.
    rect.SetAnchors(anchor, anchor);
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

engine::Image& DialogTemplates::AddImage(engine::GameObject& parent, std::string name,
                                         std::string_view sprite, engine::Vec2 position, engine::Vec2 size) {
    engine::RectTransform& rect = AddRect(parent, std::move(name), position, size);
    auto& image = rect.GetGameObject().AddComponent<engine::Image>();
    image.SetSprite(sprite);
    // Keeps plain pictures from taking taps meant for what lies behind them. The dimmer, window,
    // button and close images are added without this helper and keep the component's own setting.
    image.raycastTarget = false;
    return image;
}

engine::Text& DialogTemplates::AddText(engine::GameObject& parent, std::string name, engine::Vec2 position,
                                       engine::Vec2 size, float fontSize) {
    engine::RectTransform& rect = AddRect(parent, std::move(name), position, size);
    auto& text = rect.GetGameObject().AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.color = kBodyTextColor;
    text.alignH = engine::TextAlignH::Center;
    text.alignV = engine::TextAlignV::Middle;
    return text;
}

GameButton& DialogTemplates::AddButton(engine::GameObject& parent, std::string name, std::string_view sprite,
                                       const std::string& label, engine::Vec2 position, engine::Vec2 size) {
    engine::RectTransform& rect = AddRect(parent, std::move(name), position, size);
    engine::GameObject& object = rect.GetGameObject();
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(sprite);
    image.type = engine::Image::Type::Sliced;
    image.SetBorder(kButtonBorder);
    auto& button = object.AddComponent<GameButton>();
    engine::Text& text = AddText(object, "Label", {0.0f, 4.0f}, size, 48.0f);
    text.color = engine::Color::White();
    text.bold = true;
    text.outlineWidth = 5.0f;
    text.outlineColor = kInk;
    text.SetText(label);
    return button;
}

DialogTemplates::Frame DialogTemplates::BuildFrame(engine::GameObject& root) {
    return BuildFrame(root, FrameStyle{});
}

DialogTemplates::Frame DialogTemplates::BuildFrame(engine::GameObject& root, const FrameStyle& style) {
    // A root that already has a RectTransform keeps it, so a second one is not added.
    auto& rootRect = root.GetComponent<engine::RectTransform>() != nullptr
                         ? *root.GetComponent<engine::RectTransform>()
                         : root.AddComponent<engine::RectTransform>();
    rootRect.StretchToParent();

    engine::RectTransform& frameRect = AddRect(root, "Frame", {0.0f, 0.0f}, {0.0f, 0.0f});
    frameRect.StretchToParent();
    engine::GameObject& frameObject = frameRect.GetGameObject();
    auto& frame = frameObject.AddComponent<DialogFrame>();

    // The dimmer covers the whole screen and catches every tap outside the window.
    engine::RectTransform& backRect = AddRect(frameObject, "Background", {0.0f, 0.0f}, {0.0f, 0.0f});
    backRect.StretchToParent();
    auto& dim = backRect.GetGameObject().AddComponent<engine::Image>();
    dim.SetSprite(kDimSprite);
    // Starts fully transparent; a dialog animates this colour through
    // DialogFrame::BackgroundImage. The button's transition is off below so that its press states
    // do not tint the same image.
    dim.color = engine::Color::Clear();
    auto& background = backRect.GetGameObject().AddComponent<engine::Button>();
    background.transition = engine::Selectable::Transition::None;
    frame.background = &background;

    engine::RectTransform& windowRect =
        AddRect(frameObject, "Window", {0.0f, style.windowY}, style.windowSize);
    engine::GameObject& window = windowRect.GetGameObject();
    auto& windowImage = window.AddComponent<engine::Image>();
    windowImage.SetSprite(kWindowSprite);
    windowImage.type = engine::Image::Type::Sliced;
    windowImage.SetBorder(kWindowBorder);
    frame.window = &window;
    frame.windowImage = &windowImage;

    // The ribbon sits across the window's top edge.
    const float top = style.windowSize.y / 2.0f;
    // Positions count from the window's centre. For a window 1000 high, top is 500 and the
    // ribbon's centre 490, so its 150 units run from 415 to 565 and stick out 65 above the edge.
    engine::Image& header = AddImage(window, "Header", kHeaderSprite, {0.0f, top - 10.0f}, {760.0f, 150.0f});
    header.type = engine::Image::Type::Sliced;
    header.SetBorder(kHeaderBorder);
    // On the ribbon's band (580 of its 760 px), clear of the tails.
    engine::Text& title = AddText(header.GetGameObject(), "Title", {0.0f, 12.0f}, {520.0f, 100.0f}, 64.0f);
    title.color = engine::Color::White();
    title.bold = true;
    title.outlineWidth = 6.0f;
    title.outlineColor = kInk;
    // With wrapping off, a long title stays on one line and shrinks from 64, down to 36 at the
    // least.
    title.wrap = false;
    title.autoSize = true;
    title.autoSizeMin = 36.0f;
    engine::Image& altHeader =
        AddImage(window, "AltHeader", kHeaderSprite, {0.0f, top - 10.0f}, {760.0f, 150.0f});
    // Lies exactly over the ribbon, so only one of the two should be active; DialogFrame::SetTitle
    // sets them the same way.
    altHeader.GetGameObject().SetActive(false);
    // Being 60 high around top - 130, it ends at top - 160, just where the content area begins.
    engine::Text& subtitle = AddText(window, "Subtitle", {0.0f, top - 130.0f}, {800.0f, 60.0f}, 30.0f);
    frame.headerImage = &header;
    frame.altHeaderImage = &altHeader;
    frame.titleText = &title;
    frame.subtitleText = &subtitle;

    // The centre is 40 in from the top right corner and half the button is 55, so it juts out 15
    // past both edges.
    engine::RectTransform& closeRect =
        AddRect(window, "Close", {style.windowSize.x / 2.0f - 40.0f, top - 40.0f}, {110.0f, 110.0f});
    auto& closeImage = closeRect.GetGameObject().AddComponent<engine::Image>();
    closeImage.SetSprite(kCloseSprite);
    frame.closeButton = &closeRect.GetGameObject().AddComponent<engine::Button>();

    // Inside the border, below the ribbon.
    engine::RectTransform& contentRect = AddRect(window, "Content", {0.0f, 0.0f}, {0.0f, 0.0f});
    contentRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // The anchors span the whole window, so sizeDelta is what gets added to its size: 2 x 72 = 144
    // narrower, and lower by 160 plus the bottom border. Shifting the centre by half of (bottom
    // border - 160) splits that unevenly: 160 stay free at the top and exactly the border at the
    // bottom. Change the 160 in both lines together.
    contentRect.sizeDelta = {-2.0f * kWindowBorder.left, -160.0f - kWindowBorder.bottom};
    contentRect.anchoredPosition = {0.0f, (kWindowBorder.bottom - 160.0f) / 2.0f};
    contentRect.GetGameObject().AddComponent<DialogContentBox>();

    return {&frame, &window, &contentRect.GetGameObject()};
}

}  // namespace deadrock
