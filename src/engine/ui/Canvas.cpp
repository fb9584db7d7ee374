#include "engine/ui/Canvas.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

float Canvas::ScaleFor(int screenWidth) {
    return screenWidth > 0 ? static_cast<float>(screenWidth) / kReferenceWidth : 1.0f;
}

float Canvas::ScaleFactor() const {
    const UiSystem* ui = UiSystem::Find(GetWorld());
    return ScaleFor(ui ? ui->ScreenWidth() : static_cast<int>(kReferenceWidth));
}

Vec2 Canvas::Size() const {
    const UiSystem* ui = UiSystem::Find(GetWorld());
    const float height = ui ? static_cast<float>(ui->ScreenHeight()) : kReferenceHeight;
    return {kReferenceWidth, height / ScaleFactor()};
}

Matrix2D Canvas::CanvasToScreen() const {
    const UiSystem* ui = UiSystem::Find(GetWorld());
    const float s = ScaleFactor();
    const float screenHeight = ui ? static_cast<float>(ui->ScreenHeight()) : kReferenceHeight;
    return {s, 0.0f, 0.0f, -s, 0.0f, screenHeight};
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
