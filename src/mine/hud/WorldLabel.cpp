/*
 * Keeps canvas texts on top of scene objects by projecting each target through the main camera in
 * LateUpdate, after the frame's Update calls. The labels share one static canvas handle, which
 * must be set before Create, because Create picks the parent once.
 */
#include "mine/hud/WorldLabel.h"

#include "engine/render/CameraComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace deadrock {

namespace {

// Far off the canvas. Parking a label here leaves its object active, so Follow keeps running and
// can bring it back.
constexpr float kHidden = -100000.0f;

}  // namespace

void WorldLabel::SetLabelCanvas(engine::GameObject* canvas) {
    canvas_ = engine::Handle<engine::GameObject>(canvas);
}

engine::GameObject* WorldLabel::LabelCanvas() {
    return canvas_.Get();
}

engine::Text& WorldLabel::Create(engine::GameObject& followed, std::string name, engine::Vector3 offset,
                                 engine::Vec2 size, float fontSize) {
    engine::GameObject* canvas = LabelCanvas();
    engine::GameObject& object =
        canvas != nullptr ? canvas->CreateChild(std::move(name)) : followed.CreateChild(std::move(name));
    auto& rect = object.AddComponent<engine::RectTransform>();
    // Anchored to the bottom left corner, the origin that Follow's conversion counts from.
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.sizeDelta = size;
    rect.anchoredPosition = {kHidden, kHidden};
    auto& text = object.AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.alignH = engine::TextAlignH::Center;
    text.alignV = engine::TextAlignV::Middle;
    text.color = engine::Color::White();
    text.bold = true;
    text.outlineWidth = 4.0f;
    text.outlineColor = engine::Color::FromBytes(0x2b, 0x1d, 0x14);
    // Without a canvas the text is a plain child of the followed object, and the offset goes
    // unused.
    if (canvas != nullptr) {
        auto& label = object.AddComponent<WorldLabel>();
        label.target = engine::Handle<engine::GameObject>(&followed);
        label.offset = offset;
    }
    return text;
}

void WorldLabel::Follow() {
    auto* rect = GetGameObject().GetComponent<engine::RectTransform>();
    engine::GameObject* followed = target.Get();
    // Tested before the rect, so a label whose target is gone is removed in either case.
    if (followed == nullptr) {
        GetGameObject().Destroy();
        return;
    }
    engine::CameraComponent* camera = engine::CameraComponent::Main(GetWorld());
    if (rect == nullptr) {
        return;
    }
    if (camera == nullptr || !followed->ActiveInHierarchy()) {
        rect->anchoredPosition = {kHidden, kHidden};
        return;
    }
    const engine::Vector3 world = followed->GetTransform().Position();
    const engine::Vec2 screen = camera->WorldToScreen({world.x + offset.x, world.y + offset.y});
    const float scale = engine::Canvas::ScaleIn(GetWorld());
    const float height = static_cast<float>(camera->ScreenHeight());
    // Screen y runs down and canvas y runs up, hence the flip. With a scale of 2 and a height of
    // 1920, screen point (400, 500) becomes (200, 710).
    rect->anchoredPosition = {screen.x / scale, (height - screen.y) / scale};
}

}  // namespace deadrock
