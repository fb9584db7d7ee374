/*
 * Converts points between world, viewport and screen space. World to screen and back both go
 * through viewport space, and WorldToScreenMatrix folds that chain into one matrix. Results are
 * computed from the current fields and screen size on each call, so a changed field takes effect
 * at once.
 */
#include "engine/render/Camera2D.h"

#include <cmath>

namespace engine {

Camera2D::Camera2D() = default;

void Camera2D::SetScreenSize(int width, int height) {
    if (width > 0 && height > 0) {
        screenWidth_ = width;
        screenHeight_ = height;
    }
}

// Height is width over aspect, and the stored size is half of it: 10.8 units on 1080 x 1920
// (aspect 0.5625) give 9.6. The fit is made once, so it must be repeated after the screen or
// viewport changes.
void Camera2D::FitWidth(float worldWidth) {
    const float aspect = Aspect();
    if (worldWidth > 0.0f && aspect > 0.0f && std::isfinite(worldWidth)) {
        orthographicSize = worldWidth / aspect * 0.5f;
    }
}

float Camera2D::Aspect() const {
    const RectF px = PixelViewport();
    return px.h > 0.0f ? px.w / px.h : 1.0f;
}

RectF Camera2D::VisibleWorldRect() const {
    const float w = ViewWidth();
    const float h = ViewHeight();
    return {position.x - w * 0.5f, position.y - h * 0.5f, w, h};
}

float Camera2D::PixelsPerWorldUnit() const {
    const float h = ViewHeight();
    return h > 0.0f ? PixelViewport().h / h : 0.0f;
}

// Flips y, since the viewport counts from the bottom and pixels from the top: a viewport with y 0
// and height 0.5 on a 1920 pixel screen starts at pixel row 960.
RectF Camera2D::PixelViewport() const {
    const float sw = static_cast<float>(screenWidth_);
    const float sh = static_cast<float>(screenHeight_);
    return {viewport.x * sw, (1.0f - viewport.y - viewport.h) * sh, viewport.w * sw, viewport.h * sh};
}

Vec2 Camera2D::WorldToViewport(Vec2 world) const {
    const float w = ViewWidth();
    const float h = ViewHeight();
    // Written as a negated test so that NaN is caught along with zero and negative sizes.
    if (!(w > 0.0f) || !(h > 0.0f)) {
        return {0.5f, 0.5f};
    }
    return {(world.x - position.x) / w + 0.5f, (world.y - position.y) / h + 0.5f};
}

Vec2 Camera2D::ViewportToWorld(Vec2 v) const {
    return {position.x + (v.x - 0.5f) * ViewWidth(), position.y + (v.y - 0.5f) * ViewHeight()};
}

Vec2 Camera2D::ViewportToScreen(Vec2 v) const {
    const RectF px = PixelViewport();
    return {px.x + v.x * px.w, px.y + (1.0f - v.y) * px.h};
}

Vec2 Camera2D::ScreenToViewport(Vec2 screen) const {
    const RectF px = PixelViewport();
    if (!(px.w > 0.0f) || !(px.h > 0.0f)) {
        return {0.0f, 0.0f};
    }
    return {(screen.x - px.x) / px.w, 1.0f - (screen.y - px.y) / px.h};
}

Vec2 Camera2D::WorldToScreen(Vec2 world) const {
    return ViewportToScreen(WorldToViewport(world));
}

Vec2 Camera2D::ScreenToWorld(Vec2 screen) const {
    return ViewportToWorld(ScreenToViewport(screen));
}

Affine2D Camera2D::WorldToScreenMatrix() const {
    const RectF px = PixelViewport();
    const float w = ViewWidth();
    const float h = ViewHeight();
    if (!(w > 0.0f) || !(h > 0.0f)) {
        return Affine2D::Scale({0.0f, 0.0f});
    }
    const float sx = px.w / w;
    // The matrix uses -sy because world y grows upwards and screen y downwards.
    const float sy = px.h / h;
    // x' = px.x + ((x - pos.x)/w + 0.5) * px.w ; y' = px.y + (0.5 - (y - pos.y)/h) * px.h
    return Affine2D{
        sx, 0.0f, 0.0f, -sy, px.x + px.w * 0.5f - position.x * sx, px.y + px.h * 0.5f + position.y * sy};
}

}  // namespace engine
