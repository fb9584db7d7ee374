#pragma once

#include "engine/math/Affine2D.h"
#include "engine/math/Color.h"
#include "engine/math/RectF.h"
#include "engine/math/Vec2.h"
#include "engine/render/Camera2D.h"
#include "engine/scene/Component.h"

namespace engine {

class World;

// An orthographic camera on a scene object: it looks at the xy plane from its object's position. By
// default the view is fitted to the width: 10.8 world units across whatever the window's shape (100
// pixels per unit on the 1080 x 1920 reference); an explicit orthographic size (half the view height)
// turns the fitting off. Screen points are pixels from the top-left, y down; the world is y up.
class CameraComponent : public Component {
public:
    CameraComponent() = default;
    ~CameraComponent() override;

    // The enabled camera tagged "MainCamera", otherwise the first enabled one; null without any.
    static CameraComponent* Main(const World& world);
    // Of World::Current().
    static CameraComponent* Main();

    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(const Color& color) { background_ = color; }

    float OrthographicSize() const;
    // Non-positive or non-finite sizes are refused (logged).
    void SetOrthographicSize(float halfHeight);
    // Fits `worldWidth` units across the view from now on (refused when not positive).
    void FitWidth(float worldWidth = Camera2D::kWorldWidth);
    bool IsWidthFitted() const { return fitWidth_ > 0.0f; }

    // The render target's size in pixels; the render system sets it every frame.
    void SetScreenSize(int width, int height);
    int ScreenWidth() const { return camera_.ScreenWidth(); }
    int ScreenHeight() const { return camera_.ScreenHeight(); }

    // The view as of now (the object's position is read on every call).
    const Camera2D& View() const;
    RectF VisibleWorldRect() const { return View().VisibleWorldRect(); }
    Affine2D WorldToScreenMatrix() const { return View().WorldToScreenMatrix(); }
    Vec2 WorldToScreen(Vec2 world) const { return View().WorldToScreen(world); }
    Vec2 ScreenToWorld(Vec2 screen) const { return View().ScreenToWorld(screen); }
    // Viewport points: 0..1 from the bottom-left of the view, y up.
    Vec2 ScreenToViewport(Vec2 screen) const { return View().ScreenToViewport(screen); }
    Vec2 ViewportToWorld(Vec2 viewport) const { return View().ViewportToWorld(viewport); }
    Vec2 WorldToViewport(Vec2 world) const { return View().WorldToViewport(world); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    mutable Camera2D camera_;
    Color background_ = Color::FromBytes(25, 22, 30);
    float fitWidth_ = Camera2D::kWorldWidth;
    bool registered_ = false;
};

}  // namespace engine
