#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace deadrock {

// The bouncing arrow that points down at a tutorial target in the 2D scene. The tutorial gives it the
// point it rests on each frame (it follows a moving target); the arrow bobs above that point, back and
// forth without end, from the moment it becomes active.
class TutorialArrow : public engine::Component {
public:
    static constexpr float kBounceSeconds = 0.65f;

    virtual bool IsUiArrow() const { return false; }
    // 20 canvas units on the screen layer, 0.2 world units in the scene.
    float BounceHeight() const { return IsUiArrow() ? 20.0f : 0.2f; }

    void SetRestPosition(const engine::Vector3& position);
    const engine::Vector3& RestPosition() const { return rest_; }
    // How far above its rest point the arrow stands now.
    float BounceOffset() const;
    // Advances the bounce (the frame does it with the real frame time).
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void Update() override;
    // Puts the arrow at a point of its own layer.
    virtual void PlaceAt(const engine::Vector3& position);

private:
    void Apply();

    engine::Vector3 rest_{};
    float elapsed_ = 0.0f;
};

}  // namespace deadrock
