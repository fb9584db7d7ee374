#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class SpriteRenderer;
}

namespace deadrock {

// The shine sweep over a sprite of the 2D scene. The target gets a sprite mask of its own sprite (and a
// sorting group) unless it has a mask already, so the shine shows only inside the sprite.
class SpriteFlashEffect : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> shine;

    static constexpr float kSweepSeconds = 1.0f;
    static constexpr float kPauseSeconds = 2.0f;

    void Attach(engine::SpriteRenderer& target);
    void Remove();

    float SweepStart() const { return sweepStart_; }
    float SweepEnd() const { return sweepEnd_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Sweep(float delay);

    float sweepStart_ = 0.0f;
    float sweepEnd_ = 0.0f;
};

}  // namespace deadrock
