#pragma once

#include <array>
#include <string>

#include "engine/scene/Handle.h"
#include "mine/scene/MineSceneBehaviour.h"

namespace engine {
class CameraComponent;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

namespace deadrock {

// Dresses the scene in the current continent's pictures (background, warehouse building, the animated
// decoration, two theme sprites) and fixes the camera's top height by the screen's aspect, which the
// camera scroller reads every frame as its upper limit.
class MineContinentTheme : public MineSceneBehaviour {
public:
    static constexpr float kDefaultTopCameraY = -0.44f;

    engine::Handle<engine::SpriteRenderer> background;
    engine::Handle<engine::SpriteRenderer> warehouseSprite;
    engine::Handle<engine::GameObject> warehouseAnimated;
    std::array<engine::Handle<engine::SkeletonAnimation>, 3> decorations;
    engine::Handle<engine::SpriteRenderer> themeSpriteA;
    engine::Handle<engine::SpriteRenderer> themeSpriteB;
    // A and B of continent 0, then of 1, then of 2 (resource paths).
    std::array<std::string, 6> themeSprites;
    engine::Handle<engine::CameraComponent> camera;

    float TopCameraY = kDefaultTopCameraY;

    static MineContinentTheme* Instance() { return instance_.Get(); }
    // The loaded theme's top height, the default without one.
    static float CurrentTopCameraY();
    // By the screen aspect (width / height); the bounds themselves give the default.
    static float TopCameraYFor(float aspect);

protected:
    void Awake() override;

private:
    inline static engine::Handle<MineContinentTheme> instance_;
};

}  // namespace deadrock
