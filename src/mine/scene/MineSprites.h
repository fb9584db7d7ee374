#pragma once

#include <string>
#include <string_view>

#include "engine/math/RectF.h"
#include "engine/math/Vector3.h"
#include "ui/style/SortingLayers.h"

namespace engine {
class GameObject;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

namespace deadrock {

// Building blocks of the mine's templates: a sprite child and a drawn skeleton, each on a sorting layer
// (scenery and props on "Mine", characters on "Characters" unless the caller picks another).
class MineSprites {
public:
    MineSprites() = delete;

    static engine::SpriteRenderer& AddSprite(engine::GameObject& parent, std::string name,
                                             std::string_view path, engine::Vector3 position, int order,
                                             const char* layer = kLayerMine);
    // A skeleton by resource path on `object`, drawn among the sprites at that sorting order.
    // Its box (local units, around the character's origin) lets an off-screen character be skipped.
    static engine::SkeletonAnimation& AddSkeleton(engine::GameObject& object, std::string_view path,
                                                  int order, const char* layer = kLayerCharacters,
                                                  engine::RectF bounds = {-2.5f, -1.5f, 5.0f, 5.0f});
    // The drawing order of a skeleton added by AddSkeleton.
    static void SetSkeletonOrder(engine::GameObject& object, int order);
};

}  // namespace deadrock
