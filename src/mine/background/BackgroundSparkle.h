#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class SpriteRenderer;
}

namespace deadrock {

// A star on the rock background that again and again shows up at a random point of a rectangle, grows
// while fading in, shrinks while fading out, and jumps on. It runs for as long as it exists.
class BackgroundSparkle : public engine::Component {
public:
    static constexpr const char* kTemplate = "Prefabs/Effects/StarEffect";
    static constexpr const char* kSprite = "Images/Effects/sparkle";

    engine::Handle<engine::SpriteRenderer> sprite;
    float fadeDuration = 1.5f;

    // The rectangle extends right and down from `origin` (local to the parent).
    void Play(engine::Vec2 origin, engine::Vec2 extent);

    static void BuildTemplate(engine::GameObject& root);

private:
    void Place();

    engine::Vec2 origin_;
    engine::Vec2 extent_;
};

}  // namespace deadrock
