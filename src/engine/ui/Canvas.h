#pragma once

#include "engine/math/Affine2D.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace engine {

class World;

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
    // The same for the world's screen (the reference screen before the world has a UI).
    static float ScaleIn(const World& world);
    // The canvas box in canvas units.
    static Vec2 SizeIn(const World& world);
    // Canvas units (origin bottom-left, y up) -> screen pixels (origin top-left, y down).
    static Affine2D CanvasToScreenIn(const World& world);

    float ScaleFactor() const { return ScaleIn(GetWorld()); }
    Vec2 Size() const { return SizeIn(GetWorld()); }
    Affine2D CanvasToScreen() const { return CanvasToScreenIn(GetWorld()); }
    // True for a canvas with no canvas above it.
    bool IsRoot() const;

protected:
    void Awake() override;
};

}  // namespace engine
