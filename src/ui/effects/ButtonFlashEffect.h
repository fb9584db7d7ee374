#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

namespace deadrock {

// A shine band that sweeps across a screen button from right to left, again and again. `maskImage`
// takes the button's size and sprite and clips the shine (a rectangular clip of the button's box);
// `shineImage` is the band. Made under an image, it shines on that image by itself.
class ButtonFlashEffect : public engine::Component {
public:
    engine::Handle<engine::Image> maskImage;
    engine::Handle<engine::Image> shineImage;

    static constexpr float kShineWidth = 90.0f;
    static constexpr float kSweepSeconds = 1.0f;
    static constexpr float kPauseSeconds = 2.0f;

    // Puts the effect under `target` (keeping its local placement) and starts the sweep.
    void Attach(engine::Image& target);
    // Destroys the effect's own object.
    void Remove();

    bool IsAttached() const { return attached_; }
    // Where a sweep starts and ends, in the shine's local x.
    float SweepStart() const { return sweepStart_; }
    float SweepEnd() const { return sweepEnd_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Sweep(float delay);

    float sweepStart_ = 0.0f;
    float sweepEnd_ = 0.0f;
    bool attached_ = false;
};

}  // namespace deadrock
