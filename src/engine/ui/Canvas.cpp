/*
 * Works out the scale, size and screen mapping of a canvas from the screen size UiSystem reports,
 * with the reference size standing in when the world has no UiSystem.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

float Canvas::ScaleFor(int screenWidth) {
    // A 540-pixel-wide screen gives 0.5; a width of zero or less gives 1, which keeps SizeIn from
    // dividing by zero.
    return screenWidth > 0 ? static_cast<float>(screenWidth) / kReferenceWidth : 1.0f;
}

float Canvas::ScaleIn(const World& world) {
    const UiSystem* ui = world.FindSystem<engine::UiSystem>();
    return ScaleFor(ui ? ui->ScreenWidth() : static_cast<int>(kReferenceWidth));
}

namespace {

float ScreenHeightIn(const World& world) {
    const UiSystem* ui = world.FindSystem<engine::UiSystem>();
    return ui ? static_cast<float>(ui->ScreenHeight()) : Canvas::kReferenceHeight;
}

}  // namespace

Vec2 Canvas::SizeIn(const World& world) {
    return {kReferenceWidth, ScreenHeightIn(world) / ScaleIn(world)};
}

Affine2D Canvas::CanvasToScreenIn(const World& world) {
    const float s = ScaleIn(world);
    // Flips y about the screen height: at scale 0.5 on a 960-pixel-high screen, canvas y 0 lands
    // at 960 and y 1920 at 0.
    return {s, 0.0f, 0.0f, -s, 0.0f, ScreenHeightIn(world)};
}

bool Canvas::IsRoot() const {
    for (GameObject* up = GetGameObject().Parent(); up != nullptr; up = up->Parent()) {
        if (up->GetComponent<Canvas>() != nullptr) {
            return false;
        }
    }
    return true;
}

void Canvas::Awake() {
    if (GetComponent<RectTransform>() == nullptr) {
        GetGameObject().AddComponent<RectTransform>();
    }
}

}  // namespace engine
