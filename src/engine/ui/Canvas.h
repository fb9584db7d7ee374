#pragma once

#include "engine/render/Matrix2D.h"
#include "engine/render/Vec2.h"
#include "engine/scene/Component.h"

namespace engine {

// A screen-space UI root drawn over the world. The canvas is laid out in reference units: it is
// kReferenceWidth units wide whatever the screen, so one unit is ScaleFactor() screen pixels and the
// height follows the screen's shape. Canvases draw by sortingOrder (then hierarchy order); higher
// orders draw over lower ones and are hit first. Adding a Canvas adds its RectTransform.
class Canvas : public Component {
public:
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;

    int sortingOrder = 0;

    // Screen pixels per canvas unit for a screen of that width.
    static float ScaleFor(int screenWidth);
    float ScaleFactor() const;
    // The canvas box in canvas units.
    Vec2 Size() const;
    // Canvas units (origin bottom-left, y up) -> screen pixels (origin top-left, y down).
    Matrix2D CanvasToScreen() const;
    // True for a canvas with no canvas above it.
    bool IsRoot() const;

protected:
    void Awake() override;
};

}  // namespace engine
