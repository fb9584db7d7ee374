/*
 * Applies the saved continent's look once, in Awake, and works out the camera's top height. The
 * continent number picks the sprite paths, the active decoration, the kind of warehouse and a pair
 * of theme sprites. Handles left empty are skipped, so a scene may leave parts out. The height
 * stays in TopCameraY, where CurrentTopCameraY finds it through the registered instance.
 */
#include "mine/background/MineContinentTheme.h"

#include "core/data/ScreenMetrics.h"
#include "core/data/assets/ThemePaths.h"
#include "engine/io/Log.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace deadrock {

float MineContinentTheme::CurrentTopCameraY() {
    MineContinentTheme* theme = Instance();
    return theme != nullptr ? theme->TopCameraY : kDefaultTopCameraY;
}

// Both ends of a band are excluded. An aspect of 0.5 gives -1.75, while exactly 0.5625 (9:16),
// wider screens and those below the first band get the default.
float MineContinentTheme::TopCameraYFor(float a) {
    if (a > 0.461538f && a < 0.47368f) {
        return -2.27f;
    }
    if (a > 0.47368f && a < 0.48128f) {
        return -2.0f;
    }
    if (a > 0.48128f && a < 0.486486f) {
        return -1.856f;
    }
    if (a > 0.486486f && a < 0.5625f) {
        return -1.75f;
    }
    return kDefaultTopCameraY;
}

void MineContinentTheme::Awake() {
    MineSceneBehaviour::Awake();
    instance_ = engine::Handle<MineContinentTheme>(this);
    const int32_t c = static_cast<int32_t>(CurrentContinentOfSave());
    if (engine::SpriteRenderer* sprite = background.Get()) {
        sprite->SetSprite(ThemePaths::BackgroundSpritePath(c));
    }
    for (int32_t i = 0; i < static_cast<int32_t>(decorations.size()); ++i) {
        engine::SkeletonAnimation* decoration = decorations[static_cast<size_t>(i)].Get();
        if (decoration == nullptr) {
            continue;
        }
        // At most one decoration stays active; a continent number outside the array turns them all
        // off.
        decoration->GetGameObject().SetActive(i == c);
        if (i < 2) {
            decoration->GetSkeleton().SetSkin("default");
        }
    }
    if (engine::SpriteRenderer* sprite = warehouseSprite.Get()) {
        sprite->SetSprite(ThemePaths::WarehouseSpritePath(c));
        // Continent 2 shows the animated building in place of the still sprite, so the two active
        // flags are opposites.
        sprite->GetGameObject().SetActive(c != 2);
    }
    if (engine::GameObject* animated = warehouseAnimated.Get()) {
        animated->SetActive(c == 2);
        auto* building = animated->GetComponent<engine::SkeletonAnimation>();
        // The skeleton is touched only once its data is there.
        if (c == 2 && building != nullptr && building->HasData()) {
            building->GetSkeleton().SetSkin("default");
            building->GetAnimationState().SetAnimation(0, "idle", true);
        }
    }
    // Two entries per continent: 1 starts at index 2 and uses 2 and 3. The clamp keeps other
    // numbers within the six entries, so 5 uses 4 and 5.
    const size_t first = static_cast<size_t>(std::clamp(c, 0, 2)) * 2;
    if (engine::SpriteRenderer* sprite = themeSpriteA.Get()) {
        sprite->SetSprite(themeSprites[first]);
    }
    if (engine::SpriteRenderer* sprite = themeSpriteB.Get()) {
        sprite->SetSprite(themeSprites[first + 1]);
    }
    const float aspect = ScreenMetrics::ScreenAspect;
    engine::LogInfo("screen aspect {}", aspect);
    TopCameraY = TopCameraYFor(aspect);
    if (engine::CameraComponent* view = camera.Get()) {
        engine::Transform& transform = view->GetTransform();
        // Only the height changes; the camera keeps its other coordinates.
        engine::Vector3 position = transform.Position();
        position.y = TopCameraY;
        transform.SetPosition(position);
    }
}

}  // namespace deadrock
