/*
 * Scales a fixed 1080 x 1920 box into the canvas and dresses it with background art that runs on
 * past its edges. Create builds the object and fits it, and Awake and LateUpdate go through the
 * same Fit, which recomputes everything from the canvas size and so can run any number of times.
 * AddBackground places its pieces as children in the box's own units, so the one scale set by Fit
 * carries them along.
 */
#include "ui/backgrounds/ReferenceFrame.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace deadrock {

namespace {

// Far enough past the frame to reach the edge of any phone or tablet shape.
constexpr float kBandReach = 4.0f;

engine::Image& Piece(engine::GameObject& parent, const char* name, engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject& object = parent.CreateChild(name);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    auto& image = object.AddComponent<engine::Image>();
    image.raycastTarget = false;
    return image;
}

}  // namespace

float ReferenceFrame::FitScale(engine::Vec2 canvasSize) {
    // Written as negated comparisons so that a NaN size is caught along with zero and negative
    // ones.
    if (!(canvasSize.x > 0.0f) || !(canvasSize.y > 0.0f)) {
        return 1.0f;
    }
    return std::min(canvasSize.x / kWidth, canvasSize.y / kHeight);
}

ReferenceFrame& ReferenceFrame::Create(engine::GameObject& canvasRoot, const char* name) {
    engine::GameObject& object = canvasRoot.CreateChild(name);
    object.AddComponent<engine::RectTransform>();
    auto& frame = object.AddComponent<ReferenceFrame>();
    frame.Fit();
    return frame;
}

engine::Image& ReferenceFrame::AddBackground(ReferenceFrame& frame, const char* sprite,
                                             engine::Color skyColor, engine::Color groundColor) {
    engine::GameObject& root = frame.GetGameObject();
    // With a reach of 4 the band is 7680 high; its centre at (1920 + 7680) / 2 = 4800 puts its
    // near edge at 960, exactly the frame's top or bottom.
    const float band = kHeight * kBandReach;
    Piece(root, "Sky", {0.0f, (kHeight + band) / 2.0f}, {kWidth * (1.0f + 2.0f * kBandReach), band}).color =
        skyColor;
    Piece(root, "Ground", {0.0f, -(kHeight + band) / 2.0f}, {kWidth * (1.0f + 2.0f * kBandReach), band})
        .color = groundColor;
    for (const float side : {-1.0f, 1.0f}) {
        engine::Image& mirror =
            Piece(root, side < 0.0f ? "MirrorLeft" : "MirrorRight", {side * kWidth, 0.0f}, {kWidth, kHeight});
        mirror.SetSprite(sprite);
        mirror.GetGameObject().GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    }
    engine::Image& background = Piece(root, "Background", {0.0f, 0.0f}, {kWidth, kHeight});
    background.SetSprite(sprite);
    return background;
}

void ReferenceFrame::Awake() {
    Fit();
}

void ReferenceFrame::LateUpdate() {
    Fit();
}

void ReferenceFrame::Fit() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    const float scale = FitScale(engine::Canvas::SizeIn(GetWorld()));
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = {0.0f, 0.0f};
    rect->sizeDelta = {kWidth, kHeight};
    GetTransform().SetLocalScale({scale, scale, 1.0f});
}

}  // namespace deadrock
