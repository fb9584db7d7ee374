/*
 * Checks EaseValue, which maps a time in 0..1 to progress, in four ways: end points and
 * out-of-range times, a table of known values, symmetry between related curves, and overshoot
 * found by dense sampling. The tests share no changing state, so their order does not matter.
 * AllEases walks the enum range by itself, while the table and the families name their curves by
 * hand, so a new curve needs its own rows there.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tween/Easing.h"

using engine::Ease;
using engine::EaseValue;

namespace {

// Built once, on the first call, and handed out by reference. The loop relies on Linear being the
// first enumerator, InOutBounce the last, and the values between them having no gaps; a curve
// added after InOutBounce would not be visited.
const std::vector<Ease>& AllEases() {
    static const std::vector<Ease> eases = [] {
        std::vector<Ease> all;
        for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
            all.push_back(static_cast<Ease>(e));
        }
        return all;
    }();
    return eases;
}

TEST(TweenEasingTest, EveryCurveStartsAtZeroEndsAtOneAndClampsTime) {
    for (Ease ease : AllEases()) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(EaseValue(ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(EaseValue(ease, 1.0f), 1.0f, 1e-6f);
        // Compared without a tolerance: a clamped time has to give the very same float as the end
        // point it is clamped to.
        EXPECT_EQ(EaseValue(ease, -0.5f), EaseValue(ease, 0.0f));
        EXPECT_EQ(EaseValue(ease, 2.0f), EaseValue(ease, 1.0f));
        // NaN counts as time 0. A NaN result would fail here as well, since NaN compares unequal
        // to any number.
        EXPECT_EQ(EaseValue(ease, std::nanf("")), EaseValue(ease, 0.0f));
    }
}

TEST(TweenEasingTest, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        // Zero here or in period selects the curve's default. OutBack at 0.5 gives 1.0876975 with
        // 0, but 1 - 4 / 8 + 3 / 4 = 1.25 with 3.
        float amplitudeOrOvershoot;
        float period;
        float expected;
    };
    // InOut rows mostly follow the In curve at double time and half height: InOutQuint(0.25) = 0.5
    // * 0.5^5 = 0.015625. InOutBack does not, as half of InBack(0.5) would be about -0.0438. At 1
    // / 2.75 two bounce pieces meet and both give 1, so rounding to either side does not matter.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0, 0, 0.25f},
        {Ease::InQuad, 0.5f, 0, 0, 0.25f},
        {Ease::OutQuad, 0.5f, 0, 0, 0.75f},
        {Ease::InOutQuad, 0.25f, 0, 0, 0.125f},
        {Ease::InOutQuad, 0.75f, 0, 0, 0.875f},
        {Ease::InCubic, 0.5f, 0, 0, 0.125f},
        {Ease::OutCubic, 0.5f, 0, 0, 0.875f},
        {Ease::InOutCubic, 0.75f, 0, 0, 0.9375f},
        {Ease::InQuart, 0.5f, 0, 0, 0.0625f},
        {Ease::OutQuart, 0.5f, 0, 0, 0.9375f},
        {Ease::InQuint, 0.5f, 0, 0, 0.03125f},
        {Ease::InOutQuint, 0.25f, 0, 0, 0.015625f},
        {Ease::InSine, 0.5f, 0, 0, 1.0f - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, 0, 0, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.25f, 0, 0, 0.5f - 0.5f * std::sqrt(0.5f)},
        {Ease::InExpo, 0.5f, 0, 0, 0.03125f},
        {Ease::OutExpo, 0.5f, 0, 0, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0, 0, 0.015625f},
        {Ease::InCirc, 0.5f, 0, 0, 1.0f - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, 0, 0, std::sqrt(0.75f)},
        {Ease::InOutCirc, 0.25f, 0, 0, 0.5f - 0.5f * std::sqrt(0.75f)},
        // Bounce: the first hop touches down at 1/2.75; halfway is on the second hop.
        {Ease::OutBounce, 1.0f / 2.75f, 0, 0, 1.0f},
        {Ease::OutBounce, 0.5f, 0, 0, 0.765625f},
        {Ease::InBounce, 0.5f, 0, 0, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0, 0, 0.1171875f},
        // Back, default overshoot 1.70158, and a custom one.
        {Ease::InBack, 0.5f, 0, 0, -0.0876975f},
        {Ease::OutBack, 0.5f, 0, 0, 1.0876975f},
        {Ease::InOutBack, 0.25f, 0, 0, -0.0996818f},
        {Ease::OutBack, 0.5f, 3.0f, 0, 1.25f},
        // Elastic: default amplitude 1 and period 0.3; amplitude 2 shifts the phase; a period of 0.4 puts
        // the midpoint on a zero of the wave.
        {Ease::OutElastic, 0.5f, 0, 0, 1.015625f},
        {Ease::OutElastic, 0.5f, 2.0f, 0, 0.96875f},
        {Ease::OutElastic, 0.5f, 1.0f, 0.4f, 1.0f},
        {Ease::InElastic, 0.5f, 0, 0, -0.015625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "ease " << static_cast<int>(c.ease) << " at " << c.t);
        EXPECT_NEAR(EaseValue(c.ease, c.t, c.amplitudeOrOvershoot, c.period), c.expected, 2e-5f);
    }
}

TEST(TweenEasingTest, OutCurvesMirrorInCurvesAndInOutCurvesPassTheMiddle) {
    struct Family {
        Ease in, out, inOut;
    };
    const Family families[] = {
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},
        {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
        {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
        {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
        {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
        {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
        {Ease::InBack, Ease::OutBack, Ease::InOutBack},
        {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
        {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
    };
    for (const Family& f : families) {
        SCOPED_TRACE(static_cast<int>(f.in));
        // For the quad family at 0.3, out is 1 - 0.7^2 = 0.51 and in(0.7) is 0.49, which add up to
        // 1.
        for (float t : {0.1f, 0.3f, 0.62f, 0.9f}) {
            EXPECT_NEAR(EaseValue(f.out, t), 1.0f - EaseValue(f.in, 1.0f - t), 1e-5f) << t;
        }
        EXPECT_NEAR(EaseValue(f.inOut, 0.5f), 0.5f, 1e-5f);
    }
}

TEST(TweenEasingTest, BackAndElasticOvershootOnlyWhereExpected) {
    // OutBack's default peak is about 10 % past the end; InOutBack dips below 0 and rises above 1.
    float outBackPeak = 0.0f;
    // These two extremes start at the curve's own end values, so the checks on them pass only if a
    // sample really leaves the 0..1 range.
    float inOutLow = 0.0f;
    float inOutHigh = 1.0f;
    float outElasticPeak = 0.0f;
    float outElasticStrongPeak = 0.0f;
    for (int i = 0; i <= 1000; ++i) {
        const float t = i / 1000.0f;
        outBackPeak = std::max(outBackPeak, EaseValue(Ease::OutBack, t));
        inOutLow = std::min(inOutLow, EaseValue(Ease::InOutBack, t));
        inOutHigh = std::max(inOutHigh, EaseValue(Ease::InOutBack, t));
        outElasticPeak = std::max(outElasticPeak, EaseValue(Ease::OutElastic, t));
        outElasticStrongPeak = std::max(outElasticStrongPeak, EaseValue(Ease::OutElastic, t, 2.0f));
        EXPECT_GE(EaseValue(Ease::OutBounce, t), 0.0f);
        EXPECT_LE(EaseValue(Ease::OutBounce, t), 1.0f + 1e-6f);
    }
    // With the default overshoot the peak lies near t = 0.58, and the samples are 0.001 apart,
    // close enough to hit it within this tolerance.
    EXPECT_NEAR(outBackPeak, 1.1f, 0.005f);
    EXPECT_LT(inOutLow, -0.05f);
    EXPECT_GT(inOutHigh, 1.05f);
    EXPECT_GT(outElasticPeak, 1.0f);
    EXPECT_GT(outElasticStrongPeak, outElasticPeak);
}

}  // namespace
