#pragma once

namespace engine {

// The easing curves a tween can follow. Each maps the normalised time 0..1 to a progress that starts at 0
// and ends at 1; Back and Elastic overshoot in between.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The overshoot of the Back curves when none is given.
inline constexpr float kDefaultBackOvershoot = 1.70158f;

// Progress along `ease` at normalised time `t` (clamped to 0..1). `amplitudeOrOvershoot` is the
// overshoot of the Back curves and the amplitude of the Elastic ones (below 1 counts as 1); `period` is the
// Elastic period (0 picks 0.3, or 0.45 for InOutElastic). A zero overshoot or amplitude means the default.
float EaseValue(Ease ease, float t, float amplitudeOrOvershoot = 0.0f, float period = 0.0f);

}  // namespace engine
