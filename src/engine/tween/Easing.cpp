/*
 * Computes easing progress from a normalised time. EaseValue is the entry point: it clamps the
 * time, replaces unusable shape parameters with defaults, then picks the formula. The helpers rely
 * on that clamping and do not repeat it for the power, back and bounce curves. Several curves are
 * built from one another by mirroring, so a change to a base helper also changes its mirrored
 * forms.
 */
#include "engine/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.0f * kPi;

// The hops join without a jump because each piece equals 1 at its inner borders. At t = 1/2.75 the
// first gives 7.5625 / 7.5625 = 1 and the second gives 0.25 + 0.75 = 1.
float OutBounce(float t) {
    // Four parabolic hops, each lower than the last, meeting 1 at their ends.
    constexpr float kScale = 7.5625f;
    constexpr float kSpan = 2.75f;
    if (t < 1.0f / kSpan) {
        return kScale * t * t;
    }
    if (t < 2.0f / kSpan) {
        // Recentres t on the bottom of this hop, so the added constant is the hop's lowest value:
        // 0.75 here, then 0.9375 and 0.984375.
        t -= 1.5f / kSpan;
        return kScale * t * t + 0.75f;
    }
    if (t < 2.5f / kSpan) {
        t -= 2.25f / kSpan;
        return kScale * t * t + 0.9375f;
    }
    t -= 2.625f / kSpan;
    return kScale * t * t + 0.984375f;
}

// Plays the bounce backwards and upside down, so the small hops come first.
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

// Phase shift so that a sine of amplitude `a` starts from 0 at the curve's fixed end.
float ElasticShift(float& amplitude, float period) {
    // The amplitude is raised in the caller's variable too, since the caller multiplies by it
    // afterwards. For amplitude 1 the general formula reduces to a quarter period, and below 1 the
    // asin argument would exceed 1 and give NaN.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    return period / kTwoPi * std::asin(1.0f / amplitude);
}

float InElastic(float t, float amplitude, float period) {
    // The ends are returned exactly, because at t = 0 the decaying factor is still 2^-10 and the
    // wave would not start at 0.
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    const float s = ElasticShift(amplitude, period);
    const float u = t - 1.0f;
    // At u = 0 the sine is -1/amplitude, so the product comes to 1 and the curve meets its end for
    // any amplitude of 1 or more.
    return -(amplitude * std::exp2(10.0f * u) * std::sin((u - s) * kTwoPi / period));
}

float OutElastic(float t, float amplitude, float period) {
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    const float s = ElasticShift(amplitude, period);
    return amplitude * std::exp2(-10.0f * t) * std::sin((t - s) * kTwoPi / period) + 1.0f;
}

// One wave runs through both halves, growing until the middle and fading after it. At u = 0 both
// formulas give 0.5, so they join there.
float InOutElastic(float t, float amplitude, float period) {
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    const float s = ElasticShift(amplitude, period);
    const float u = 2.0f * t - 1.0f;
    const float wave = std::sin((u - s) * kTwoPi / period);
    if (u < 0.0f) {
        return -0.5f * amplitude * std::exp2(10.0f * u) * wave;
    }
    return 0.5f * amplitude * std::exp2(-10.0f * u) * wave + 1.0f;
}

// Negative while t is below s / (s + 1), about 0.63 for the default overshoot; that dip is the
// pull back before the move.
float InBack(float t, float s) {
    return t * t * ((s + 1.0f) * t - s);
}

// The mirror of InBack, 1 - InBack(1 - t), written out: it rises above 1 and settles back.
float OutBack(float t, float s) {
    const float u = t - 1.0f;
    return u * u * ((s + 1.0f) * u + s) + 1.0f;
}

float InOutBack(float t, float s) {
    s *= 1.525f;  // keeps the overshoot of each half like that of the one-sided curve
    float u = 2.0f * t;
    if (u < 1.0f) {
        return 0.5f * (u * u * ((s + 1.0f) * u - s));
    }
    u -= 2.0f;
    return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
}

// Plain repeated multiplication, so 0 and 1 map exactly to themselves for a positive power.
float InPower(float t, int power) {
    float result = 1.0f;
    for (int i = 0; i < power; ++i) {
        result *= t;
    }
    return result;
}

float OutPower(float t, int power) {
    return 1.0f - InPower(1.0f - t, power);
}

float InOutPower(float t, int power) {
    return t < 0.5f ? 0.5f * InPower(2.0f * t, power) : 1.0f - 0.5f * InPower(2.0f - 2.0f * t, power);
}

}  // namespace

float EaseValue(Ease ease, float t, float amplitudeOrOvershoot, float period) {
    if (!(t > 0.0f)) {
        t = 0.0f;  // also NaN
    } else if (t > 1.0f) {
        t = 1.0f;
    }
    // One argument serves two curve families, so its fallback depends on the curve. A negative
    // overshoot is kept, while ElasticShift raises a negative amplitude to 1.
    const bool customShape = amplitudeOrOvershoot != 0.0f && std::isfinite(amplitudeOrOvershoot);
    const float overshoot = customShape ? amplitudeOrOvershoot : kDefaultBackOvershoot;
    const float amplitude = customShape ? amplitudeOrOvershoot : 1.0f;
    const bool customPeriod = period > 0.0f && std::isfinite(period);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            // 2^-10 is about 0.001, not 0, so the start needs its own case; OutExpo has the same
            // need at its end.
            return t <= 0.0f ? 0.0f : std::exp2(10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f || t >= 1.0f) {
                return t;
            }
            return t < 0.5f ? 0.5f * std::exp2(20.0f * t - 10.0f)
                            : 1.0f - 0.5f * std::exp2(10.0f - 20.0f * t);
        case Ease::InCirc:
            // The clamp above keeps the value under the root from going negative, which would give
            // NaN.
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc: {
            const float u = 2.0f * t;
            if (u < 1.0f) {
                return 0.5f * (1.0f - std::sqrt(1.0f - u * u));
            }
            return 0.5f * (std::sqrt(1.0f - (u - 2.0f) * (u - 2.0f)) + 1.0f);
        }
        case Ease::InElastic:
            return InElastic(t, amplitude, customPeriod ? period : 0.3f);
        case Ease::OutElastic:
            return OutElastic(t, amplitude, customPeriod ? period : 0.3f);
        case Ease::InOutElastic:
            return InOutElastic(t, amplitude, customPeriod ? period : 0.45f);
        case Ease::InBack:
            return InBack(t, overshoot);
        case Ease::OutBack:
            return OutBack(t, overshoot);
        case Ease::InOutBack:
            return InOutBack(t, overshoot);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * InBounce(2.0f * t) : 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
    }
    // Reached only by a value outside the enum, which then eases linearly.
    return t;
}

}  // namespace engine
