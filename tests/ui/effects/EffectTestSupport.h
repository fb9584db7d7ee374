#pragma once
// The button fixture with a fixed random source and the effect templates registered.
#include <algorithm>

#include "engine/time/Random.h"
#include "ui/effects/EffectTemplates.h"
#include "ui/widgets/ButtonTestSupport.h"

namespace deadrock::effecttest {

// Every draw lands at the same fraction of its range: 0 the lower bound, 1 the upper one (for whole
// numbers, the last value below the excluded bound).
class FixedRandom : public engine::Random {
public:
    float fraction = 0.0f;
    int Range(int minInclusive, int maxExclusive) override {
        if (maxExclusive <= minInclusive) {
            return minInclusive;
        }
        const float span = static_cast<float>(maxExclusive - minInclusive);
        const int value = minInclusive + static_cast<int>(fraction * span);
        return std::min(value, maxExclusive - 1);
    }
    float Range(float minInclusive, float maxInclusive) override {
        return minInclusive + fraction * (maxInclusive - minInclusive);
    }
};

class EffectFixture : public buttontest::ButtonFixture {
protected:
    void SetUp() override {
        ButtonFixture::SetUp();
        engine::Random::Install(&random);
        EffectTemplates::RegisterAll(*world);
    }
    void TearDown() override {
        ButtonFixture::TearDown();
        engine::Random::Install(nullptr);
    }

    // Steps whole frames until `at` seconds after the last ResetClock, so that points along a timeline
    // add no rounding of their own.
    void RunTo(double at, double step = buttontest::kFrame) {
        const int target = static_cast<int>(at / step + 0.5);
        Frames(target - framesRun_, step);
        framesRun_ = target;
    }
    void ResetClock() { framesRun_ = 0; }

    FixedRandom random;

private:
    int framesRun_ = 0;
};

}  // namespace deadrock::effecttest
