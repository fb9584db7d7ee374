#pragma once

#include <cmath>
#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/ColorTarget.h"
#include "engine/tween/Tweener.h"

namespace tweentest {

// Steps that are exact in binary, so times like 0.25 s land on a frame.
constexpr double kStep = 0.0625;
constexpr double kFrame = 1.0 / 60.0;

// A drawable stand-in: a component with a tint.
class Tint : public engine::Component, public engine::ColorTarget {
public:
    engine::TweenColor color;
    engine::TweenColor GetTweenColor() const override { return color; }
    void SetTweenColor(const engine::TweenColor& c) override { color = c; }
};

// A world with one object and its tweener.
struct TweenWorld {
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    engine::GameObject& object = world->CreateObject("Target");
    engine::Transform& transform = object.GetTransform();
    engine::Tweener& tweens = world->System<engine::Tweener>();

    void Run(double seconds, double step = kStep) {
        const int frames = static_cast<int>(std::lround(seconds / step));
        for (int i = 0; i < frames; ++i) {
            world->Tick(step);
        }
    }
};

// An angle in [0, 360).
inline float Wrapped(float degrees) {
    const float r = std::fmod(degrees, 360.0f);
    return r < 0.0f ? r + 360.0f : r;
}

}  // namespace tweentest
