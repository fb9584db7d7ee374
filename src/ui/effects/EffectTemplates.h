#pragma once

#include <string_view>

namespace engine {
class World;
}

namespace deadrock {

// The decorative effect templates ("Prefabs/Effects/..."): the button shine, the sprite shine and the
// sparkle star.
class EffectTemplates {
public:
    static constexpr std::string_view kButtonFlash = "Prefabs/Effects/FlashEffect";
    static constexpr std::string_view kSpriteFlash = "Prefabs/Effects/FlashSpriteEff";
    static constexpr std::string_view kSparkle = "Prefabs/Effects/StarUIEffect";

    static constexpr std::string_view kShineSprite = "Images/Effects/shine";
    static constexpr std::string_view kSparkleSprite = "Images/Effects/sparkle";

    static void RegisterAll(engine::World& world);
};

}  // namespace deadrock
