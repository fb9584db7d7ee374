#pragma once

#include "engine/math/Affine2D.h"
#include "engine/math/RectF.h"
#include "engine/math/Vec2.h"

namespace engine {

// An orthographic camera over the y-up world. `position` is the centre of the view; `orthographicSize`
// is half the view's height in world units; the viewport is the part of the screen it draws to, in
// 0..1 with the origin at the bottom-left (x, y, width, height).
// Coordinates: screen points are pixels from the top-left, y down (what the platform reports); viewport
// points are 0..1 of the camera's viewport from its bottom-left, y up.
class Camera2D {
public:
    // The reference screen: 1080 x 1920 pixels at 100 pixels per unit shows a world 10.8 units wide.
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;
    static constexpr float kPixelsPerUnit = 100.0f;
    static constexpr float kWorldWidth = kReferenceWidth / kPixelsPerUnit;

    Camera2D();

    Vec2 position{0.0f, 0.0f};
    float orthographicSize = kReferenceHeight / kPixelsPerUnit * 0.5f;
    RectF viewport{0.0f, 0.0f, 1.0f, 1.0f};

    // The screen (render target) size in pixels. Non-positive sizes are ignored.
    void SetScreenSize(int width, int height);
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }

    // Picks the orthographic size that shows exactly `worldWidth` units across the viewport, whatever the
    // window's shape: the width is fitted, the visible height follows the aspect ratio.
    void FitWidth(float worldWidth = kWorldWidth);

    // Viewport width over height in pixels.
    float Aspect() const;
    float ViewHeight() const { return orthographicSize * 2.0f; }
    float ViewWidth() const { return ViewHeight() * Aspect(); }
    // The world rectangle in view (y up: x, y is its bottom-left), for culling.
    RectF VisibleWorldRect() const;
    // Screen pixels per world unit.
    float PixelsPerWorldUnit() const;
    // The viewport in screen pixels (y down).
    RectF PixelViewport() const;

    Vec2 WorldToViewport(Vec2 world) const;
    Vec2 ViewportToWorld(Vec2 viewportPoint) const;
    Vec2 ViewportToScreen(Vec2 viewportPoint) const;
    Vec2 ScreenToViewport(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    // The matrix of WorldToScreen, to combine with an object's own transform.
    Affine2D WorldToScreenMatrix() const;

private:
    int screenWidth_ = static_cast<int>(kReferenceWidth);
    int screenHeight_ = static_cast<int>(kReferenceHeight);
};

}  // namespace engine
